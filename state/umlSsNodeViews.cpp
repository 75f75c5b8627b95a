/*
 * Draws a state as a rounded box placed from the state's own corners. In outline mode it draws
 * only the box. Otherwise it draws the box in the line pen, then the name centred at the top. When
 * there are activities, it adds a separator line and one left-aligned line per activity below it.
 */
#include "state/umlSsNodeViews.h"

#include <wx/dc.h>

#include "framework/myTextConv.h"
#include "framework/umlGlobals.h"
#include "state/umlSsDrawTools.h"
#include "state/umlSsNodes.h"

namespace {

// The corner radius, used by both the outline and the full drawing, so the two shapes match.
const double kCornerRadius = 10.0;

} // namespace

umlSsStateView::umlSsStateView(umlSsState* s) : umlKindNodeView(s), state(s) {}

void umlSsStateView::DrawShape() {
    if (!umlSsIsVisible(*this))
        return;
    wxDC& dc = *gCurrentDC;
    const wxPoint topLeft = state->GetTopLeft();
    const wxPoint bottomRight = state->GetBottomRight();
    const int width = bottomRight.x - topLeft.x;
    const int height = bottomRight.y - topLeft.y;
    if (GetMode() == myModeOutline) {
        dc.DrawRoundedRectangle(topLeft.x, topLeft.y, width, height, kCornerRadius);
        return;
    }
    {
        // The outline in the line pen; the separator and the texts in the element's own.
        const wxDCPenChanger outline(dc, *gSsStyle.linePen);
        dc.DrawRoundedRectangle(topLeft.x, topLeft.y, width, height, kCornerRadius);
    }
    // Centring example: a 90-wide box and a 40-wide name put the name's left edge (90 - 40) / 2 =
    // 25 past the box's left edge.
    const int nameWidth = umlSsTextWidth(state->stateName, false, false);
    int y = topLeft.y + umlSsTextMargin;
    dc.DrawText(myShownText(state->stateName), topLeft.x + (width - nameWidth) / 2, y);
    if (state->activities.empty())
        return;
    const int lh = umlSsLineHeight(false, false);
    // The separator sits one line height plus one margin below the top of the name, and the
    // activities start one further margin below it.
    y += lh + umlSsTextMargin;
    dc.DrawLine(topLeft.x, y, bottomRight.x, y);
    y += umlSsTextMargin;
    for (const std::string& line : myShownLines(state->activities)) {
        dc.DrawText(myToGui(line), topLeft.x + umlSsTextMargin, y);
        y += lh;
    }
}
