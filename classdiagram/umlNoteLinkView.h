#ifndef UMLNOTELINKVIEW_H
#define UMLNOTELINKVIEW_H

#include "classdiagram/umlObjView.h"

// Draws a note link as a dotted line without arrow heads.
class umlNoteLinkView : public umlObjLinkView {
public:
    explicit umlNoteLinkView(umlObjLink* link);

    void BeginDraw() override;
};

#endif
