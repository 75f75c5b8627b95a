/*
 * Draws the actor, actor box and use case nodes on gCurrentDC from their model's bounds. Each
 * DrawShape returns at once when the view is not visible and strokes the outline inside a
 * umlLinePenScope. It then writes the texts in the DC's current font. The actor view switches the
 * DC to solid background mode between BeginDraw and EndDraw and back to transparent afterwards.
 */
#include "usecase/umlUdNodeViews.h"

#include "classdiagram/umlShapeDrawing.h"
#include "framework/myTextConv.h"
#include "usecase/umlUdNodes.h"

namespace {

// Reads the model's box, so drawing follows the model's current size.
void Bounds(myDrawableView& view, int* left, int* right, int* top, int* bottom) {
    view.GetModel()->GetBounds(left, right, top, bottom);
}

} // namespace

umlUdActorView::umlUdActorView(umlUdActor* actor) : umlUdNodeView(actor) {}

void umlUdActorView::BeginDraw() {
    umlUdNodeView::BeginDraw();
    // In solid mode, text is drawn over the DC's text background colour.
    gCurrentDC->SetBackgroundMode(wxBRUSHSTYLE_SOLID);
}

void umlUdActorView::EndDraw() {
    umlUdNodeView::EndDraw();
    // Restores transparent mode so that later views draw text without a background.
    gCurrentDC->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

void umlUdActorView::DrawShape() {
    if (!IsVisible())
        return;
    int left, right, top, bottom;
    Bounds(*this, &left, &right, &top, &bottom);
    wxDC* dc = gCurrentDC;
    // The figure is centred on the head, which starts at left; with left 100, cx is 108.
    const int cx = left + umlUdHeadSize / 2;
    {
        // Only the head uses the scoped line pen; body, arms and legs use whatever pen is current
        // after the scope ends.
        umlLinePenScope shapePen(gUdStyle);
        dc->DrawEllipse(left, top, umlUdHeadSize, umlUdHeadSize);
    }
    // With top 0 the neck is at 16, the hips at 34 and the feet at 52, the bottom of the actor's
    // box.
    const int neck = top + umlUdHeadSize;
    const int hips = neck + umlUdBodyHeight;
    const int feet = hips + umlUdLegHeight;
    dc->DrawLine(cx, neck, cx, hips);
    const int arms = neck + umlUdBodyHeight / 3;
    // Arms lie a third of the way down the body, from 2 left of the head to 4 past its right edge;
    // with top 0 they are at y 22.
    dc->DrawLine(left - 2, arms, left + umlUdHeadSize + 4, arms);
    dc->DrawLine(cx, hips, cx - umlUdLegSpread / 2, feet);
    dc->DrawLine(cx, hips, cx + umlUdLegSpread / 2, feet);
    const std::string& name = static_cast<umlUdActor*>(GetModel())->name;
    const int width = umlUdTextWidth(name, false, false);
    // Centres the name under the head: a name 40 wide with left 100 starts at 100 - (40 - 16) / 2
    // = 88.
    const int x = width > umlUdHeadSize ? left - (width - umlUdHeadSize) / 2
                                        : left + (umlUdHeadSize - width) / 2;
    // The name starts at the feet, below the figure; umlUdActor::RecalcSize adds the line for it.
    dc->DrawText(myShownText(name), x, feet);
}

umlUdActorSysView::umlUdActorSysView(umlUdActor* actor) : umlUdNodeView(actor) {}

void umlUdActorSysView::DrawShape() {
    if (!IsVisible())
        return;
    int left, right, top, bottom;
    Bounds(*this, &left, &right, &top, &bottom);
    wxDC* dc = gCurrentDC;
    // Outline mode draws only the box, with no pen scope and no name.
    if (GetMode() == myModeOutline) {
        dc->DrawRectangle(left, top, right - left, bottom - top);
        return;
    }
    {
        umlLinePenScope shapePen(gUdStyle);
        dc->DrawRectangle(left, top, right - left, bottom - top);
    }
    const std::string& name = static_cast<umlUdActor*>(GetModel())->name;
    const int width = umlUdTextWidth(name, false, false);
    // When the name is wider than the box, the offset goes negative and the name starts left of
    // the box.
    dc->DrawText(myShownText(name), left + (right - left - width) / 2, top + umlUdActorSysMargin);
}

umlUdUseCaseView::umlUdUseCaseView(umlUdUseCase* useCase) : umlUdNodeView(useCase) {}

void umlUdUseCaseView::DrawShape() {
    if (!IsVisible())
        return;
    int left, right, top, bottom;
    Bounds(*this, &left, &right, &top, &bottom);
    const int width = right - left, height = bottom - top;
    wxDC* dc = gCurrentDC;
    if (GetMode() == myModeOutline) {
        dc->DrawEllipse(left, top, width, height);
        return;
    }
    {
        umlLinePenScope shapePen(gUdStyle);
        dc->DrawEllipse(left, top, width, height);
    }
    const auto* useCase = static_cast<umlUdUseCase*>(GetModel());
    // The name uses a bold copy of the DC font, which is set back to normal weight for the
    // activities.
    wxFont font = dc->GetFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    dc->SetFont(font);
    // The width is asked for with bold false, although the DC now holds the bold font.
    const int nameWidth = umlUdTextWidth(useCase->name, false, false);
    dc->DrawText(myShownText(useCase->name), left + (width - nameWidth) / 2, top + height / 6);
    font.SetWeight(wxFONTWEIGHT_NORMAL);
    dc->SetFont(font);
    if (useCase->activities.empty())
        return;
    const int lh = umlUdLineHeight(false, false);
    // Activities start one line and two gaps below the name; with top 0, height 60 and lh 12 the
    // first line is at 10 + 12 + 4 = 26.
    int y = top + height / 6 + lh + 2 * umlUdTextGap;
    for (const std::string& line : myShownLines(useCase->activities)) {
        // Each line is indented by a sixth of the width so that it stays inside the ellipse.
        dc->DrawText(myToGui(line), left + width / 6, y);
        y += lh;
    }
}
