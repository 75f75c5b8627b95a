/*
 * Gives each use case link its look. The use case link only places its action label. The relation
 * is dashed with an arrow and labels, and the generalization gets an arrow head.
 */
#include "usecase/umlUdLinkViews.h"

#include "usecase/umlUdLinks.h"

umlUdUseCaseLinkView::umlUdUseCaseLinkView(umlUdLink* link) : umlUdLinkView(link) {}

void umlUdUseCaseLinkView::PlaceLabels() {
    PlaceMiddleLabel(static_cast<umlUdUseCaseLink*>(GetModel())->action, false);
}

umlUdUseCaseRelView::umlUdUseCaseRelView(umlUdLink* link) : umlDashedLinkView(link) {
    SetArrows(2, false, true, 12, 8);
}

void umlUdUseCaseRelView::PlaceLabels() {
    const auto* rel = static_cast<umlUdUseCaseRel*>(GetModel());
    // Any relType other than udExtend, unknown values included, is shown as include.
    PlaceMiddleLabel(rel->relType == udExtend ? "<<extend>>" : "<<include>>", false);
    PlaceMiddleLabel(rel->descr, true);
}

umlUdGenView::umlUdGenView(umlUdLink* link) : umlUdLinkView(link) {
    SetArrows(1, false, true, 16, 10);
}
