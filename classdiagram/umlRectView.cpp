/*
 * Draws a frame. BeginDraw lays a transparent brush, a transparent background and a dotted pen
 * over the base object setup. DrawShape hands over to myLoNodeRectView only when the frame is in
 * the clip, and DrawBox outlines the rectangle between two corners.
 */
#include "classdiagram/umlRectView.h"

#include <wx/dc.h>

#include "classdiagram/umlCdDrawTools.h"
#include "classdiagram/umlRect.h"
#include "classdiagram/umlShapeDrawing.h"
#include "framework/umlGlobals.h"

umlRectView::umlRectView(umlRect* rect) : myLoNodeRectView(rect) {}

// Never filled, in the pen colour chosen for the mode, dotted.
void umlRectView::BeginDraw() {
    umlObjView::BeginDraw();
    gCurrentDC->SetBrush(*gCdTransparentBrush);
    gCurrentDC->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // The dotted pen is a copy of the pen the base setup selected, so it keeps that pen's colour.
    umlSelectPenStyle(wxPENSTYLE_DOT);
}

void umlRectView::EndDraw() {
    umlObjView::EndDraw();
}

void umlRectView::DrawShape() {
    if (IsInClip())
        myLoNodeRectView::DrawShape();
}

void umlRectView::DrawBox(const wxPoint& p1, const wxPoint& p2) {
    gCurrentDC->DrawRectangle(p1.x, p1.y, p2.x - p1.x, p2.y - p1.y);
}
