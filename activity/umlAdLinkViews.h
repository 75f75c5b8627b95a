#ifndef UMLADLINKVIEWS_H
#define UMLADLINKVIEWS_H

#include <string>

#include "activity/umlAdObj.h"

class myLoLink;

using umlAdLinkView = umlKindLinkView<umlAdObjView>;

// A solid line with an open head at the end and the label centred above the middle.
class umlAdTransitionView : public umlAdLinkView {
public:
    explicit umlAdTransitionView(myLoLink* link);

    void DrawShape() override;

    std::string label; // " [condition]" or empty; kept by the transition's UpdateText
};

// A short-dashed line with a solid open head at the end.
class umlAdObjLinkView : public umlDashedLinkView<umlAdLinkView> {
public:
    explicit umlAdObjLinkView(myLoLink* link);
};

#endif
