#ifndef UMLSSNODEVIEWS_H
#define UMLSSNODEVIEWS_H

#include "classdiagram/umlFlowElements.h"
#include "framework/myLoNodeView.h"
#include "state/umlSsObj.h"

class umlSsState;

// A filled disc: black, red while selected on screen.
class umlSsStartView : public umlStartPointView<umlSsObjView> {
public:
    explicit umlSsStartView(myLoNode* start);
};

// A ringed disc: the element's fill inside the ring, a black (or red) disc in the middle.
class umlSsEndView : public umlEndPointView<umlSsObjView> {
public:
    explicit umlSsEndView(myLoNode* end);
};

// A rounded box with the state's name centred at the top and, under a separator line, its
// activities left-aligned.
class umlSsStateView : public umlSsObjView, public myLoNodeView {
public:
    explicit umlSsStateView(umlSsState* state);

    void DrawShape() override;
    void BeginDraw() override { umlSsObjView::BeginDraw(); }
    void EndDraw() override { umlSsObjView::EndDraw(); }

private:
    umlSsState* state;
};

#endif
