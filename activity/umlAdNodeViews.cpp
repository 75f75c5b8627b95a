/*
 * Draws the activity node shapes from each model's bounding box, which the Box helper reads.
 * Actions and objects draw only their frame in outline mode. Otherwise they draw the frame with
 * the style's line pen, then their text. Swim lanes draw a line the full height of the canvas
 * whatever their box is, and fork/join bars fill their rectangle after the style's solid brush is
 * selected.
 */
#include "activity/umlAdNodeViews.h"

#include <algorithm>

#include "activity/umlAdNodes.h"
#include "classdiagram/umlShapeDrawing.h"
#include "framework/myLoNodeRect.h"
#include "framework/myTextConv.h"

namespace {

struct Box {
    explicit Box(myDrawableViewInterface& view) {
        view.GetModel()->GetBounds(&left, &right, &top, &bottom);
    }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    int left, right, top, bottom;
};

// A lane's lower end: the bottom of the drawing, in diagram coordinates at every zoom.
int LaneBottom() {
    // For example, a canvas 1200 pixels tall at zoom 2 gives 600 diagram units, which become 1200
    // pixels again when drawn at that zoom. The division truncates.
    return static_cast<int>(gAdCanvasHeight / gZoomScale);
}

void DrawCentred(const std::string& text, const Box& box, int y) {
    const int width = umlAdTextWidth(text, false, false);
    // With a box starting at 100, 80 wide, and text 40 wide, the text starts at 120. Text wider
    // than the box starts left of it.
    gCurrentDC->DrawText(myShownText(text), box.left + (box.Width() - width) / 2, y);
}

} // namespace

void umlAdActionView::DrawShape() {
    if (!IsVisible())
        return;
    const Box box(*this);
    const double radius = 10.0;
    // Outline mode draws only the frame and returns before any text.
    if (GetMode() == myModeOutline) {
        gCurrentDC->DrawRoundedRectangle(box.left, box.top, box.Width(), box.Height(), radius);
        return;
    }
    {
        umlLinePenScope shapePen(gAdStyle);
        gCurrentDC->DrawRoundedRectangle(box.left, box.top, box.Width(), box.Height(), radius);
    }
    const std::string& activities = static_cast<umlAdAction*>(GetModel())->activities;
    if (activities.empty())
        return;
    const int lh = umlAdLineHeight(false, false);
    // The first line starts one margin inside the top-left corner, and each line after it is one
    // line height lower.
    int y = box.top + umlAdActionMargin;
    for (const std::string& line : myShownLines(activities)) {
        gCurrentDC->DrawText(myToGui(line), box.left + umlAdActionMargin, y);
        y += lh;
    }
}

void umlAdBranchView::DrawShape() {
    if (!IsVisible())
        return;
    const Box box(*this);
    // The diamond's corners are the midpoints of the box's sides. Halving truncates, so a width of
    // 31 puts the top and bottom corners 15 pixels from the left.
    const int hw = box.Width() / 2, hh = box.Height() / 2;
    const wxPoint west(box.left, box.top + hh), north(box.left + hw, box.top);
    const wxPoint east(box.right, box.top + hh), south(box.left + hw, box.bottom);
    gCurrentDC->DrawLine(west, north);
    gCurrentDC->DrawLine(north, east);
    gCurrentDC->DrawLine(east, south);
    gCurrentDC->DrawLine(south, west);
}

// Drawn whatever the clipping box: the line crosses the whole canvas.
void umlAdSwimLaneView::DrawShape() {
    const Box box(*this);
    // The line goes from y 0 to the canvas bottom at the lane's x, so the height of its box plays
    // no part.
    gCurrentDC->DrawLine(box.left, 0, box.left, LaneBottom());
}

wxRect umlAdSwimLaneView::GetReach() {
    const Box box(*this);
    // The reach reaches down to the box's bottom if that is below the canvas bottom.
    return wxRect(wxPoint(box.left, 0), wxPoint(box.left, std::max(box.bottom, LaneBottom())));
}

void umlAdObjectView::DrawShape() {
    if (!IsVisible())
        return;
    const Box box(*this);
    if (GetMode() == myModeOutline) {
        gCurrentDC->DrawRectangle(box.left, box.top, box.Width(), box.Height());
        return;
    }
    {
        umlLinePenScope shapePen(gAdStyle);
        gCurrentDC->DrawRectangle(box.left, box.top, box.Width(), box.Height());
    }
    // Underlining is set on a copy of the current font and applies to both the name and the label.
    // It is turned off again after both are drawn.
    wxFont font = gCurrentDC->GetFont();
    font.SetUnderlined(true);
    gCurrentDC->SetFont(font);
    int y = box.top + umlAdObjectMargin;
    DrawCentred(static_cast<umlAdObject*>(GetModel())->objectName, box, y);
    // The label, if there is one, goes one line below the name.
    y += umlAdLineHeight(false, false);
    if (!label.empty())
        DrawCentred(label, box, y);
    font.SetUnderlined(false);
    gCurrentDC->SetFont(font);
}

umlAdForkJoinView::umlAdForkJoinView(myLoNodeRect* bar) : myLoNodeRectView(bar) {}

void umlAdForkJoinView::BeginDraw() {
    umlAdObjView::BeginDraw();
    // The solid fill is selected after the base setup, so the bar's rectangle is drawn filled.
    umlSelectSolidFill(*this, gAdStyle);
}

void umlAdForkJoinView::EndDraw() {
    umlAdObjView::EndDraw();
}

void umlAdForkJoinView::DrawBox(const wxPoint& topLeft, const wxPoint& bottomRight) {
    // Width and height come from the two corners, so DrawBox draws exactly the span it is given.
    gCurrentDC->DrawRectangle(topLeft.x, topLeft.y, bottomRight.x - topLeft.x,
                              bottomRight.y - topLeft.y);
}
