#ifndef UMLSSNODEVIEWS_H
#define UMLSSNODEVIEWS_H

#include "classdiagram/umlFlowElements.h"
#include "state/umlSsObj.h"

class umlSsState;

// A filled disc: black, red while selected on screen.
class umlSsStartView : public umlStartPointView<umlSsObjView> {
public:
    using umlStartPointView::umlStartPointView;
};

// A ringed disc: the element's fill inside the ring, a black (or red) disc in the middle.
class umlSsEndView : public umlEndPointView<umlSsObjView> {
public:
    using umlEndPointView::umlEndPointView;
};

// A rounded box with the state's name centred at the top and, under a separator line, its
// activities left-aligned.
class umlSsStateView : public umlKindNodeView<umlSsObjView> {
public:
    explicit umlSsStateView(umlSsState* state);

    void DrawShape() override;

private:
    umlSsState* state;
};

#endif
