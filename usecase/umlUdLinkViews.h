#ifndef UMLUDLINKVIEWS_H
#define UMLUDLINKVIEWS_H

#include "usecase/umlUdObj.h"

class umlUdLink;

using umlUdLinkView = umlKindLinkView<umlUdObjView>;

// A plain line without heads, its action centred above the middle.
class umlUdUseCaseLinkView : public umlUdLinkView {
public:
    explicit umlUdUseCaseLinkView(umlUdLink* link);

protected:
    void PlaceLabels() override;
};

// A short-dashed line with a solid open head at the end, "<<include>>" or "<<extend>>" centred
// above the middle and the description below.
class umlUdUseCaseRelView : public umlDashedLinkView<umlUdLinkView> {
public:
    explicit umlUdUseCaseRelView(umlUdLink* link);

protected:
    void PlaceLabels() override;
};

// A line with a closed, hollow head at the general end.
class umlUdGenView : public umlUdLinkView {
public:
    explicit umlUdGenView(umlUdLink* link);
};

#endif
