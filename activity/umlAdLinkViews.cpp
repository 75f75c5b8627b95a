#include "activity/umlAdLinkViews.h"

void umlAdTransitionView::DrawShape() {
    myLoLinkView::DrawShape();
    if (GetMode() != myModeOutline)
        DrawMiddleLabel(label, false);
}

umlAdObjLinkView::umlAdObjLinkView(myLoLink* link) : umlDashedLinkView(link) {
    SetArrows(2, false, true, 12, 5);
}
