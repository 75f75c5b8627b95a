#include "classdiagram/umlNoteLinkView.h"

#include <wx/dc.h>

#include "app/umlGlobals.h"
#include "classdiagram/umlShapeDrawing.h"

umlNoteLinkView::umlNoteLinkView(umlObjLink* link) : umlObjLinkView(link) {}

void umlNoteLinkView::BeginDraw() {
    umlObjLinkView::BeginDraw();
    umlSelectPenStyle(wxPENSTYLE_DOT);
}
