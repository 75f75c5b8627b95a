/*
 * Draws a note as a box with a folded top-right corner and its lines of text. BeginDraw switches
 * to the style's notes font after the common begin, and EndDraw restores the main font before the
 * common end.
 */
#include "classdiagram/umlNoteView.h"

#include <wx/dc.h>

#include "classdiagram/umlAnnotation.h"
#include "classdiagram/umlObj.h"
#include "classdiagram/umlShapeDrawing.h"
#include "framework/myTextConv.h"
#include "framework/umlGlobals.h"

umlNoteView::umlNoteView(umlObjNode* note, const myDrawStyle& style)
    : umlObjNodeView(note), style(style) {}

void umlNoteView::BeginDraw() {
    umlObjNodeView::BeginDraw();
    gCurrentDC->SetFont(*style.noteFont);
}

void umlNoteView::EndDraw() {
    gCurrentDC->SetFont(*style.font);
    umlObjNodeView::EndDraw();
}

void umlNoteView::DrawShape() {
    if (!IsInClip())
        return;
    int left, right, top, bottom;
    GetModel()->GetBounds(&left, &right, &top, &bottom);
    wxDC* dc = gCurrentDC;
    // In outline mode only the bounding rectangle is drawn, with no fold and no text.
    if (GetMode() == myModeOutline) {
        dc->DrawRectangle(left, top, right - left, bottom - top);
        return;
    }
    const int fold = umlNoteFoldSize;
    {
        umlLinePenScope linePen;
        // The five-point outline cuts fold pixels off the top-right corner. The text lines then
        // start fold pixels down, are indented from the left and are one line height apart.
        const wxPoint outline[] = {
            {left, top}, {left, bottom}, {right, bottom}, {right, top + fold}, {right - fold, top}};
        dc->DrawPolygon(5, outline, 0, 0, wxODDEVEN_RULE);
    }
    const int lh = umlLineHeight(false, false);
    int y = top + fold;
    for (const std::string& line : myShownLines(dynamic_cast<umlObj*>(GetModel())->description)) {
        dc->DrawText(myToGui(line), left + umlNoteTextIndent, y);
        y += lh;
    }
    // The fold triangle is drawn last, over any text that reaches into the corner.
    const wxPoint corner[] = {{right, top + fold}, {right - fold, top + fold}, {right - fold, top}};
    dc->DrawPolygon(3, corner, 0, 0, wxODDEVEN_RULE);
}
