#ifndef UMLADNODEVIEWS_H
#define UMLADNODEVIEWS_H

#include <string>

#include "activity/umlAdObj.h"
#include "classdiagram/umlFlowElements.h"
#include "framework/myLoNodeView.h"

class myLoNodeRect;

using umlAdNodeView = umlKindNodeView<umlAdObjView>;

// A filled circle of the start size at the box's top-left corner, black (red when selected).
class umlAdStartView : public umlStartPointView<umlAdObjView> {
public:
    using umlStartPointView::umlStartPointView;
};

// A circle in the element's colours around a filled one.
class umlAdEndView : public umlEndPointView<umlAdObjView> {
public:
    using umlEndPointView::umlEndPointView;
};

// A rounded box with the activities' lines inside.
class umlAdActionView : public umlAdNodeView {
public:
    using umlAdNodeView::umlAdNodeView;

    void DrawShape() override;
};

// An unfilled diamond.
class umlAdBranchView : public umlAdNodeView {
public:
    using umlAdNodeView::umlAdNodeView;

    void DrawShape() override;
};

// A vertical line from the top of the canvas to its bottom at every zoom.
class umlAdSwimLaneView : public umlAdNodeView {
public:
    using umlAdNodeView::umlAdNodeView;

    void DrawShape() override;
    // The whole line, however small the lane's box.
    wxRect GetReach() override;
};

// A box with the underlined object name and, below, the label.
class umlAdObjectView : public umlAdNodeView {
public:
    using umlAdNodeView::umlAdNodeView;

    void DrawShape() override;

    std::string label; // ":" and the class name, or empty; kept by the object's UpdateText
};

// A filled bar, black (red when selected).
class umlAdForkJoinView : public umlAdObjView, public myLoNodeRectView {
public:
    explicit umlAdForkJoinView(myLoNodeRect* bar);

    void BeginDraw() override;
    void EndDraw() override;
    void DrawBox(const wxPoint& topLeft, const wxPoint& bottomRight) override;
};

#endif
