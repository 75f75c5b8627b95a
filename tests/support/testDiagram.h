#ifndef TESTS_TESTDIAGRAM_H
#define TESTS_TESTDIAGRAM_H

// A minimal diagram kind of plain nodes and links, shared by the tests and the fuzz target of
// the diagram reader. Its views draw black boxes, segments and arrow heads on gCurrentDC.

#include <cstring>
#include <istream>

#include <tinyxml.h>
#include <wx/dc.h>

#include "framework/UmlDiagram.h"
#include "framework/myLoLink.h"
#include "framework/myLoLinkView.h"
#include "framework/myLoNode.h"
#include "framework/myLoNodeView.h"
#include "framework/umlGlobals.h"

class testNodeView : public myLoNodeView {
public:
    using myLoNodeView::myLoNodeView;
    void DrawBox(const wxPoint& topLeft, const wxPoint& bottomRight) override {
        gCurrentDC->SetPen(*wxBLACK_PEN);
        gCurrentDC->SetBrush(*wxTRANSPARENT_BRUSH);
        gCurrentDC->DrawRectangle(wxRect(topLeft, bottomRight));
    }
};

class testLinkView : public myLoLinkView {
public:
    using myLoLinkView::myLoLinkView;
    void SetArrows(int style, bool atStart, bool atEnd) {
        arrowStyle = style;
        arrowAtStart = atStart;
        arrowAtEnd = atEnd;
    }
    void BeginDraw() override {
        gCurrentDC->SetPen(*wxBLACK_PEN);
        gCurrentDC->SetBrush(*wxBLACK_BRUSH);
    }
    void DrawSegment(const wxPoint& a, const wxPoint& b) override { gCurrentDC->DrawLine(a, b); }
    void DrawArrowHead(int count, const wxPoint* points) override {
        gCurrentDC->DrawPolygon(count, points);
    }
};

inline void testAppendType(TiXmlElement* element, const char* type) {
    auto* child = new TiXmlElement("type");
    child->LinkEndChild(new TiXmlText(type));
    element->LinkEndChild(child);
}

class testNode : public myLoNode {
public:
    testNode() : myLoNode(true) {}
    testNode(const testNode&) = default;
    void CreateView() override { SetView(new testNodeView(this)); }
    myDrawable* Clone() const override { return new testNode(*this); }
    void SaveXml(TiXmlElement* element) override {
        testAppendType(element, "NODE");
        myLoNode::SaveXml(element);
    }
};

class testLink : public myLoLink {
public:
    testLink() : myLoLink(false) {}
    testLink(const testLink&) = default;
    void CreateView() override { SetView(new testLinkView(this)); }
    myDrawable* Clone() const override { return new testLink(*this); }
    void SaveXml(TiXmlElement* element) override {
        testAppendType(element, "LINK");
        myLoLink::SaveXml(element);
    }
};

inline int testTagToType(const char* tag) {
    return std::strcmp(tag, "NODE") == 0 ? 1 : std::strcmp(tag, "LINK") == 0 ? 2 : 0;
}

inline const umlElementType testElementTypes[] = {
    {1, umlMakeElement<testNode>, true},
    {2, umlMakeElement<testLink>, true},
};

// DiagramType "Test Diagram"; codes 1 node ("NODE"), 2 link ("LINK"). The kind's code is
// chosen, so that two kinds can meet on the clipboard.
class testDiagram : public UmlDiagram {
public:
    explicit testDiagram(int type = 1)
        : UmlDiagram({type, "Test Diagram", testTagToType, testElementTypes, 2}) {}
};

#endif
