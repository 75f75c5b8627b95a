/*
 * Draws a package as a body rectangle with a tab above its left quarter and the header centred
 * inside. The clip test grows the model's bounds upward by a quarter of the height, so the tab
 * counts as part of the shape. DrawShape does nothing outside the clip.
 */
#include "classdiagram/umlPackageView.h"

#include <wx/dc.h>

#include "classdiagram/umlObj.h"
#include "classdiagram/umlShapeDrawing.h"
#include "framework/umlGlobals.h"

umlPackageView::umlPackageView(umlObjNode* package) : umlObjNodeView(package) {}

bool umlPackageView::IsInClip() {
    int left, right, top, bottom;
    GetModel()->GetBounds(&left, &right, &top, &bottom);
    // For example, a box 60 high is tested from 15 above its top edge.
    return IsBoxInClip(left, right, top - (bottom - top) / 4, bottom);
}

void umlPackageView::DrawShape() {
    if (!IsInClip())
        return;
    int left, right, top, bottom;
    GetModel()->GetBounds(&left, &right, &top, &bottom);
    const int width = right - left;
    const int height = bottom - top;
    wxDC* dc = gCurrentDC;
    // Outline mode draws only the body, with no tab or header.
    if (GetMode() == myModeOutline) {
        dc->DrawRectangle(left, top, width, height);
        return;
    }
    {
        umlLinePenScope linePen;
        dc->DrawRectangle(left, top, width, height);
        // The tab's lower edge meets the body's top edge.
        dc->DrawRectangle(left, top - height / 4, width / 4, height / 4 + 1);
    }
    umlDrawBoxHeader(*this, dynamic_cast<umlObjNode*>(GetModel())->name, left, width,
                     top + umlBoxMargin);
}
