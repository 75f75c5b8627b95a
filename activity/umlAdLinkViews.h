#ifndef UMLADLINKVIEWS_H
#define UMLADLINKVIEWS_H

#include <string>

#include "activity/umlAdObj.h"
#include "classdiagram/umlFlowElements.h"

class myLoLink;

using umlAdLinkView = umlKindLinkView<umlAdObjView>;

// A solid line with an open head at the end and the label centred above the middle.
class umlAdTransitionView : public umlFlowTransitionView<umlAdObjView> {
public:
    using umlFlowTransitionView::umlFlowTransitionView;

    std::string label; // " [condition]" or empty; kept by the transition's UpdateText

protected:
    void PlaceLabels() override;
};

// A short-dashed line with a solid open head at the end.
class umlAdObjLinkView : public umlDashedLinkView<umlAdLinkView> {
public:
    explicit umlAdObjLinkView(myLoLink* link);
};

#endif
