/*
 * Draws note links as ordinary class-diagram links with a dotted pen.
 */
#include "classdiagram/umlNoteLinkView.h"

#include <wx/dc.h>

#include "classdiagram/umlShapeDrawing.h"
#include "framework/umlGlobals.h"

umlNoteLinkView::umlNoteLinkView(umlObjLink* link) : umlObjLinkView(link) {}

void umlNoteLinkView::BeginDraw() {
    umlObjLinkView::BeginDraw();
    // The dotted pen is set after the common begin, which picks the pen by mode.
    umlSelectPenStyle(wxPENSTYLE_DOT);
}
