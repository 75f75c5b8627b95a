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

// Header: DiagramType "Test Diagram". Legacy text after the title line: skip 12, the element
// count, then per element skip 7, its code (1 node, 2 link) and its record.
class testDiagram : public UmlDiagram {
public:
    explicit testDiagram(int type = 1) : UmlDiagram(type) {}

    void SaveXmlHeader(TiXmlElement* diagram) override {
        auto* kind = new TiXmlElement("DiagramType");
        kind->LinkEndChild(new TiXmlText("Test Diagram"));
        diagram->LinkEndChild(kind);
    }

    void LoadXmlObjects(TiXmlElement* diagram) override {
        TiXmlElement* kind = diagram->FirstChildElement("DiagramType");
        if (kind && (!kind->GetText() || std::strcmp(kind->GetText(), "Test Diagram") != 0))
            return;
        TiXmlElement* elements = diagram->FirstChildElement("elements");
        for (TiXmlElement* element = elements ? elements->FirstChildElement("element") : nullptr;
             element; element = element->NextSiblingElement("element")) {
            TiXmlElement* type = element->FirstChildElement("type");
            const char* tag = type ? type->GetText() : nullptr;
            myDrawable* object = nullptr;
            if (tag && std::strcmp(tag, "NODE") == 0)
                object = new testNode;
            else if (tag && std::strcmp(tag, "LINK") == 0)
                object = new testLink;
            if (!object)
                continue;
            object->LoadXml(element);
            Add(object);
        }
        myLoContainer::LoadXmlObjects(diagram);
    }

    void LoadTextObjects(std::istream& in) override {
        in.ignore(12);
        int count = 0;
        in >> count;
        for (int i = 0; i < count && in; ++i) {
            in.ignore(7);
            int code = 0;
            if (!(in >> code) || (code != 1 && code != 2))
                break;
            myDrawable* object = code == 1 ? static_cast<myDrawable*>(new testNode)
                                           : static_cast<myDrawable*>(new testLink);
            object->LoadText(in);
            Add(object);
        }
        myLoContainer::LoadTextObjects(in);
    }
};

#endif
