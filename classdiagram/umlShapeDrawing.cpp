/*
 * Drawing helpers shared by the diagram's boxes and links, all acting on gCurrentDC.
 * umlDrawBoxHeader stacks centred texts downward from a starting y. umlLinePenScope swaps in a
 * style's line pen for its lifetime and then restores the previous pen. umlSelectPenStyle restyles
 * a copy of the current pen.
 */
#include "classdiagram/umlShapeDrawing.h"

#include <wx/dc.h>

#include "classdiagram/umlCdDrawTools.h"
#include "classdiagram/umlObjView.h"
#include "framework/myTextConv.h"
#include "framework/umlGlobals.h"

namespace {

void DrawCentred(umlObjNodeView& view, const std::string& text, int left, int width, int y,
                 bool bold) {
    const int textWidth = view.GetTextWidth(text, false, bold, false);
    // Centring uses integer halves. For example, text 30 wide in a box 100 wide starts 35 from the
    // left.
    gCurrentDC->DrawText(myShownText(text), left + (width - textWidth) / 2, y);
}

} // namespace

int umlDrawBoxHeader(umlObjNodeView& view, const std::string& name, int left, int width, int y) {
    const int lh = umlLineHeight(false, false);
    if (!view.stereotypeDisplay.empty()) {
        DrawCentred(view, view.stereotypeDisplay, left, width, y, false);
        y += lh;
    }
    // Measure first: the measure leaves a normal-weight copy of the font selected.
    const int nameWidth = view.GetTextWidth(name, false, true, false);
    // Bold is set on a copy of the selected font, and normal weight is selected again afterward,
    // so the constraint below is drawn at normal weight.
    wxFont font = gCurrentDC->GetFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    gCurrentDC->SetFont(font);
    gCurrentDC->DrawText(myShownText(name), left + (width - nameWidth) / 2, y);
    font.SetWeight(wxFONTWEIGHT_NORMAL);
    gCurrentDC->SetFont(font);
    // The name's line height is taken in bold, so it can differ from the stereotype and constraint
    // lines.
    y += umlLineHeight(false, true);
    if (!view.constraintDisplay.empty()) {
        DrawCentred(view, view.constraintDisplay, left, width, y, false);
        y += lh;
    }
    return y;
}

umlLinePenScope::umlLinePenScope(const myDrawStyle& style) : kept(gCurrentDC->GetPen()) {
    gCurrentDC->SetPen(*style.linePen);
}

umlLinePenScope::~umlLinePenScope() {
    gCurrentDC->SetPen(kept);
}

void umlSelectPenStyle(wxPenStyle style) {
    wxPen pen = gCurrentDC->GetPen();
    pen.SetStyle(style);
    gCurrentDC->SetPen(pen);
}
