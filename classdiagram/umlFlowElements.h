#ifndef UMLFLOWELEMENTS_H
#define UMLFLOWELEMENTS_H

#include "classdiagram/umlKindObj.h"
#include "framework/myDrawStyle.h"
#include "framework/myLoLink.h"
#include "framework/myLoNode.h"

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
class umlFlowPoint : public umlKindElement<KindObj, myLoNode> {
public:
    umlFlowPoint() : umlKindElement<KindObj, myLoNode>(false) { KindObj::type = Code; }
    umlFlowPoint(const umlFlowPoint&) = default;

    // A box of the point's size centred on p.
    void PlaceAt(const wxPoint& p) { this->PlaceCentred(p, Size, Size); }

    void CreateView() override { this->SetView(new View(static_cast<Self*>(this))); }
    myDrawable* Clone() const override { return new Self(static_cast<const Self&>(*this)); }
    bool IsEditable() const override { return false; }
};

// The fill of the solid shapes (start points, the activity diagrams' fork and join bars): red
// while selected on screen, black otherwise; in export and plain drawing the outline turns black
// too. Other modes keep the common begin's pen and brush.
void umlSelectSolidFill(const myDrawableViewInterface& view, const myDrawStyle& style);
// A disc of the start point's size at the box's top-left corner, whatever the box's size.
void umlDrawStartPoint(myDrawableViewInterface& view);
// The outer circle in the common colours, then, but when erasing or outlining, the filled
// inner disc a third of the diameter in.
void umlDrawEndPoint(myDrawableViewInterface& view, const myDrawStyle& style);

// The start point's view: the kind's common begin of drawing, then the fill.
template <class KindView> class umlStartPointView : public umlKindNodeView<KindView> {
public:
    using umlKindNodeView<KindView>::umlKindNodeView;

    void BeginDraw() override {
        KindView::BeginDraw();
        umlSelectSolidFill(*this, KindView::GetStyle());
    }
    void DrawShape() override { umlDrawStartPoint(*this); }
};

template <class KindView> class umlEndPointView : public umlKindNodeView<KindView> {
public:
    using umlKindNodeView<KindView>::umlKindNodeView;

    void DrawShape() override { umlDrawEndPoint(*this, KindView::GetStyle()); }
};

// A transition: a link whose ends sit at the centres of its nodes' sides and whose loop on one
// node stands 40 pixels out. Its records begin with the kind's type and the link part; the
// kind's class adds its texts after them.
template <class KindObj> class umlFlowTransition : public umlKindElement<KindObj, myLoLink> {
public:
    umlFlowTransition() : umlKindElement<KindObj, myLoLink>(true) {
        this->loopDistance = 40;
        this->centreAtStart = true;
        this->centreAtEnd = true;
    }
    umlFlowTransition(const umlFlowTransition&) = default;
};

// A transition's view: straight segments and an open head at the end; the kind's PlaceLabels
// puts its labels with PlaceMiddleLabel.
template <class KindView> class umlFlowTransitionView : public umlKindLinkView<KindView> {
public:
    explicit umlFlowTransitionView(myLoLink* link) : umlKindLinkView<KindView>(link) {
        this->SetArrows(2, false, true, 12, 5);
    }
};

#endif
