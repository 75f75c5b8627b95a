/*
 * Draws a free text element. BeginDraw puts a bold font kEnlargement points larger on the shared
 * device context. DrawShape paints either the bounds rectangle (outline mode) or the element's
 * description at the top-left corner. EndDraw sets normal weight and takes the points back off.
 * The pair must match, because EndDraw changes the current font relative to itself rather than
 * restoring a saved one.
 */
#include "classdiagram/umlTextView.h"

#include <wx/dc.h>

#include "classdiagram/umlObj.h"
#include "framework/myTextConv.h"
#include "framework/umlGlobals.h"

namespace {

const int kEnlargement = 2;

// Selects a copy of the current font in another weight and size.
void SelectFontVariant(wxFontWeight weight, int sizeChange) {
    wxFont font = gCurrentDC->GetFont();
    font.SetWeight(weight);
    // The size change is relative, so BeginDraw then EndDraw turns a 10-point font into 12 and
    // back into 10.
    font.SetPointSize(font.GetPointSize() + sizeChange);
    gCurrentDC->SetFont(font);
}

} // namespace

umlTextView::umlTextView(umlObjNode* text) : umlObjNodeView(text) {}

void umlTextView::BeginDraw() {
    umlObjNodeView::BeginDraw();
    SelectFontVariant(wxFONTWEIGHT_BOLD, kEnlargement);
}

void umlTextView::EndDraw() {
    umlObjNodeView::EndDraw();
    SelectFontVariant(wxFONTWEIGHT_NORMAL, -kEnlargement);
}

void umlTextView::DrawShape() {
    if (!IsInClip())
        return;
    int left, right, top, bottom;
    GetModel()->GetBounds(&left, &right, &top, &bottom);
    if (GetMode() == myModeOutline)
        gCurrentDC->DrawRectangle(left, top, right - left, bottom - top);
    else
        gCurrentDC->DrawText(myShownText(dynamic_cast<umlObj*>(GetModel())->description), left,
                             top);
}
