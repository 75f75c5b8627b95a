/*
 * Places the transition's label at the middle and gives object links their arrow.
 */
#include "activity/umlAdLinkViews.h"

void umlAdTransitionView::PlaceLabels() {
    PlaceMiddleLabel(label, false);
}

umlAdObjLinkView::umlAdObjLinkView(myLoLink* link) : umlDashedLinkView(link) {
    SetArrows(2, false, true, 12, 5);
}
