#ifndef UMLFLOWELEMENTS_H
#define UMLFLOWELEMENTS_H

#include <istream>
#include <string>

#include <wx/dc.h>

#include "framework/myDrawStyle.h"
#include "framework/myLoLink.h"
#include "framework/myLoLinkView.h"
#include "framework/myLoNode.h"
#include "framework/myLoNodeView.h"
#include "framework/umlGlobals.h"

class TiXmlElement;

// What the state and the activity diagrams share of their control flow: the start point (a
// filled disc), the end point (a ringed disc) and the transition between them, an open-headed
// line with centred labels. Each kind joins them to its own element interface (which carries
// its type code and writes its tag) and its view interface (which draws with its style), as it
// does the annotations.

const int umlStartPointSize = 20;
const int umlEndPointSize = 30;

// A start or end point of Size pixels square. It has no fields of its own and no dialog; its
// records are the kind's type and the node part. Self is the kind's class, View its view.
template <class Self, class KindObj, class View, int Code, int Size>
class umlFlowPoint : public KindObj, public myLoNode {
public:
    umlFlowPoint() : myLoNode(false) { KindObj::type = Code; }
    umlFlowPoint(const umlFlowPoint&) = default;

    // A box of the point's size centred on p.
    void PlaceAt(const wxPoint& p) { PlaceCentred(p, Size, Size); }

    void CreateView() override { SetView(new View(static_cast<Self*>(this))); }
    void LoadText(std::istream& in) override { myLoNode::LoadText(in); }
    void SaveXml(TiXmlElement* element) override {
        KindObj::SaveXml(element);
        myLoNode::SaveXml(element);
    }
    void LoadXml(TiXmlElement* element) override { myLoNode::LoadXml(element); }
    myDrawable* Clone() const override { return new Self(static_cast<const Self&>(*this)); }
    bool IsEditable() const override { return false; }
};

// Fills the start point: red while selected on screen, black otherwise; in export and plain
// drawing the outline turns black too. Other modes keep the common begin's pen and brush.
void umlFillStartPoint(const myDrawableViewInterface& view, const myDrawStyle& style);
// A disc of the start point's size at the box's top-left corner, whatever the box's size.
void umlDrawStartPoint(myDrawableViewInterface& view);
// The outer circle in the common colours, then, but when erasing or outlining, the filled
// inner disc a third of the diameter in.
void umlDrawEndPoint(myDrawableViewInterface& view, const myDrawStyle& style);

// The start point's view: the kind's common begin of drawing, then the fill, which in export
// and plain drawing also makes the outline black.
template <class KindView> class umlStartPointView : public KindView, public myLoNodeView {
public:
    umlStartPointView(myLoNode* node, const myDrawStyle& drawStyle)
        : myLoNodeView(node), style(drawStyle) {}

    void BeginDraw() override {
        KindView::BeginDraw();
        umlFillStartPoint(*this, style);
    }
    void EndDraw() override { KindView::EndDraw(); }
    void DrawShape() override { umlDrawStartPoint(*this); }

private:
    const myDrawStyle& style;
};

template <class KindView> class umlEndPointView : public KindView, public myLoNodeView {
public:
    umlEndPointView(myLoNode* node, const myDrawStyle& drawStyle)
        : myLoNodeView(node), style(drawStyle) {}

    void BeginDraw() override { KindView::BeginDraw(); }
    void EndDraw() override { KindView::EndDraw(); }
    void DrawShape() override { umlDrawEndPoint(*this, style); }

private:
    const myDrawStyle& style;
};

// A transition: a link whose ends sit at the centres of its nodes' sides and whose loop on one
// node stands 40 pixels out. Its records begin with the kind's type and the link part; the
// kind's class adds its texts after them.
template <class KindObj> class umlFlowTransition : public KindObj, public myLoLink {
public:
    umlFlowTransition() : myLoLink(true) {
        loopDistance = 40;
        centreAtStart = true;
        centreAtEnd = true;
    }
    umlFlowTransition(const umlFlowTransition&) = default;

    void LoadText(std::istream& in) override { myLoLink::LoadText(in); }
    void SaveXml(TiXmlElement* element) override {
        KindObj::SaveXml(element);
        myLoLink::SaveXml(element);
    }
    void LoadXml(TiXmlElement* element) override { myLoLink::LoadXml(element); }
};

// Draws the text centred on the middle of the link, its bottom 2 pixels above it or its top 2
// pixels below, at the current zoom in the style's measures; an empty text draws nothing.
void umlDrawMiddleLabel(myLoLinkView& view, const myDrawStyle& style, const std::string& text,
                        bool below);

// A transition's view: straight segments and an open head at the end. The kind's DrawShape adds
// the labels with DrawMiddleLabel.
template <class KindView> class umlFlowTransitionView : public KindView, public myLoLinkView {
public:
    umlFlowTransitionView(myLoLink* link, const myDrawStyle& drawStyle)
        : myLoLinkView(link), style(drawStyle) {
        arrowStyle = 2;
        arrowAtStart = false;
        arrowAtEnd = true;
        arrowLength = 12;
        arrowHalfWidth = 5;
    }

    void BeginDraw() override { KindView::BeginDraw(); }
    void EndDraw() override { KindView::EndDraw(); }
    void DrawSegment(const wxPoint& a, const wxPoint& b) override { gCurrentDC->DrawLine(a, b); }

protected:
    void DrawMiddleLabel(const std::string& text, bool below) {
        umlDrawMiddleLabel(*this, style, text, below);
    }

private:
    const myDrawStyle& style;
};

#endif
