/*
 * Draws a link as its polyline with optional arrowheads, and places its labels relative to the end
 * and middle vertices. Labels go through PutLabel, which draws them or, while measuring, only
 * grows the cover box. GetReach re-runs placement in measuring mode whenever the cached vertices,
 * drawing scale or font generation no longer match, so the reported area includes the labels.
 * StartCover runs before PlaceLabels so the box starts empty and the cache matches what is placed.
 */
#include "framework/myLoLinkView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <wx/dc.h>

#include "framework/myDrawStyle.h"
#include "framework/myLoLink.h"
#include "framework/myLoNode.h"
#include "framework/myTextConv.h"
#include "framework/umlGlobals.h"

namespace {

wxPoint Vertex(myLoLink* link, int i) {
    const myPoint* p = link->GetPoint(i);
    return wxPoint(p->x, p->y);
}

// The scale labels are measured at; none without a drawing context.
double DrawingScale() {
    // Only the x scale is used; 0 without a context, and this value also keys the cache.
    double x = 0, y = 0;
    if (gCurrentDC)
        gCurrentDC->GetUserScale(&x, &y);
    return x;
}

wxPoint Midpoint(const wxPoint& a, const wxPoint& b) {
    // Halves the difference, so Midpoint((0,0), (5,0)) is (2,0).
    return wxPoint(a.x + (b.x - a.x) / 2, a.y + (b.y - a.y) / 2);
}

} // namespace

myLoLinkView::myLoLinkView(myLoLink* model) : myLoBaseView(model), link(model) {}

void myLoLinkView::DrawShape() {
    const int count = link->GetCount();
    for (int i = 0; i + 1 < count; ++i)
        DrawSegment(Vertex(link, i), Vertex(link, i + 1));
    // Outline mode draws only the segments, with no arrows or labels.
    if (mode == myModeOutline)
        return;
    if (count >= 2 && arrowAtStart)
        DrawArrow(Vertex(link, 1), Vertex(link, 0));
    if (count >= 2 && arrowAtEnd)
        DrawArrow(Vertex(link, count - 2), Vertex(link, count - 1));
    StartCover();
    PlaceLabels();
}

wxRect myLoLinkView::GetReach() {
    wxRect reach = myLoBaseView::GetReach();
    // Labels are measured without drawing only when the cache is stale; after DrawShape, the box
    // from the real draw is reused.
    if (!CoverIsCurrent()) {
        StartCover();
        measuring = true;
        PlaceLabels();
        measuring = false;
    }
    if (!cover.box.IsEmpty())
        reach.Union(cover.box);
    return reach;
}

void myLoLinkView::PutLabel(const std::string& text, const wxPoint& at, int width, int lineHeight) {
    if (!measuring)
        gCurrentDC->DrawText(myShownText(text), at);
    const auto lines = static_cast<int>(myLineCount(text));
    cover.box.Union(wxRect(at, wxSize(width, lines * lineHeight)));
}

void myLoLinkView::StartCover() {
    const int count = link->GetCount();
    cover.points.resize(std::max(count, 0));
    for (int i = 0; i < count; ++i)
        cover.points[i] = Vertex(link, i);
    cover.scale = DrawingScale();
    cover.fonts = myDrawStyle::FontGeneration();
    cover.box = wxRect();
    cover.placed = true;
}

bool myLoLinkView::CoverIsCurrent() const {
    // Stale when never placed, when fonts or scale changed, or when the vertex count or any vertex
    // differs.
    if (!cover.placed || cover.fonts != myDrawStyle::FontGeneration() ||
        cover.scale != DrawingScale() ||
        cover.points.size() != static_cast<std::size_t>(std::max(link->GetCount(), 0)))
        return false;
    for (std::size_t i = 0; i < cover.points.size(); ++i)
        if (cover.points[i] != Vertex(link, static_cast<int>(i)))
            return false;
    return true;
}

void myLoLinkView::DrawArrow(const wxPoint& from, const wxPoint& tip) {
    const int length = arrowLength, halfWidth = arrowHalfWidth;
    wxPoint a, b;
    // A vertical segment is handled without division; equal points put the base at the tip.
    if (from.x == tip.x) {
        const int y = tip.y < from.y ? tip.y + length : tip.y > from.y ? tip.y - length : tip.y;
        a = wxPoint(tip.x - halfWidth, y);
        b = wxPoint(tip.x + halfWidth, y);
    } else {
        // Unit vector along the arrow, from towards tip; its left normal on screen (y down).
        const double dx = tip.x - from.x, dy = tip.y - from.y;
        const double norm = std::sqrt(dx * dx + dy * dy);
        const double ux = dx / norm, uy = dy / norm;
        // The base centre lies length back from the tip, and a and b lie halfWidth to either side.
        // With from (0,0), tip (10,0), length 8 and halfWidth 3, the base is (2,0), a is (2,-3)
        // and b is (2,3).
        const double baseX = tip.x - length * ux, baseY = tip.y - length * uy;
        const double leftX = uy * halfWidth, leftY = -ux * halfWidth;
        // x rounds halves up and y rounds halves down: 2.5 becomes 3 in x but 2 in y.
        const auto roundX = [](double x) { return static_cast<int>(std::floor(x + 0.5)); };
        const auto roundY = [](double y) { return static_cast<int>(-std::floor(-y + 0.5)); };
        a = wxPoint(roundX(baseX + leftX), roundY(baseY + leftY));
        b = wxPoint(roundX(baseX - leftX), roundY(baseY - leftY));
    }
    const wxPoint m = Midpoint(a, b);
    // Style 1 draws the three-point head a-tip-b and 2 two strokes. Styles 3 and 4 draw half heads
    // closed at the base midpoint, and 5 and 6 one stroke each. Any other value draws no head.
    switch (arrowStyle) {
    case 1: {
        const wxPoint head[] = {a, tip, b};
        DrawArrowHead(3, head);
        break;
    }
    case 2:
        DrawSegment(a, tip);
        DrawSegment(b, tip);
        break;
    case 3: {
        const wxPoint head[] = {a, tip, m};
        DrawArrowHead(3, head);
        break;
    }
    case 4: {
        const wxPoint head[] = {b, tip, m};
        DrawArrowHead(3, head);
        break;
    }
    case 5:
        DrawSegment(a, tip);
        break;
    case 6:
        DrawSegment(b, tip);
        break;
    default:
        break;
    }
}

wxPoint myLoLinkView::GetStartLabelPos(int height, int width, bool centred, bool otherSide,
                                       int along, int away) {
    return EndLabelPos(true, height, width, centred, otherSide, along, away);
}

wxPoint myLoLinkView::GetEndLabelPos(int height, int width, bool centred, bool otherSide, int along,
                                     int away) {
    return EndLabelPos(false, height, width, centred, otherSide, along, away);
}

// Places the label on the side of the end vertex away from its neighbour on the polyline.
wxPoint myLoLinkView::EndLabelPos(bool atStart, int height, int width, bool centred, bool otherSide,
                                  int along, int away) {
    const int count = link->GetCount();
    myLoNode* node = atStart ? link->GetStart() : link->GetEnd();
    if (count < 2 || !node)
        return wxPoint(0, 0);
    const wxPoint e = Vertex(link, atStart ? 0 : count - 1);
    const wxPoint n = Vertex(link, atStart ? 1 : count - 2);
    int l, r, t, b;
    node->GetBounds(&l, &r, &t, &b);

    // An end on the left or right border puts the label outside that side, offset by along. It
    // goes below when the neighbour is above; when they share y, a start label goes above and an
    // end label below. otherSide flips this.
    if (e.x == l || e.x == r) {
        const int x = e.x == l ? e.x - away - width : e.x + away;
        bool below = n.y != e.y ? n.y < e.y : !atStart;
        if (otherSide)
            below = !below;
        return wxPoint(x, below ? e.y + along : e.y - height - along);
    }
    // An end on no border of its node gets no position.
    if (e.y != t && e.y != b)
        return wxPoint(0, 0);
    const bool top = e.y == t;
    // Centred labels sit above a top end or below a bottom one; otherSide pushes them one more
    // label height out.
    if (centred) {
        const int y = top ? e.y - away - height - (otherSide ? height : 0)
                          : e.y + away + (otherSide ? height : 0);
        return wxPoint(e.x - width / 2, y);
    }
    const int y = top ? e.y - away - height : e.y + away;
    // The label goes on the side away from the neighbour; otherSide puts it across, three times
    // along from the end. With e (100,50) on top, the neighbour to the left, width 40 and along 5,
    // x is 105, or 45 with otherSide.
    const bool neighbourLeft = n.x != e.x ? n.x < e.x : !atStart;
    int x;
    if (!otherSide)
        x = neighbourLeft ? e.x + along : e.x - width - along;
    else
        x = neighbourLeft ? e.x - width - 3 * along : e.x + 3 * along;
    return wxPoint(x, y);
}

wxPoint myLoLinkView::GetMiddleLabelPos(int height, int width, bool centred, bool otherSide,
                                        int gap) {
    const int count = link->GetCount();
    if (count < 2)
        return wxPoint(0, 0);
    wxPoint p, q;
    // With an even count, p is the middle of the central segment, otherwise the middle vertex; q
    // is the following vertex. Four vertices put p midway between vertices 1 and 2.
    if (count % 2 == 0) {
        q = Vertex(link, count / 2);
        p = Midpoint(Vertex(link, count / 2 - 1), q);
    } else {
        p = Vertex(link, count / 2);
        q = Vertex(link, count / 2 + 1);
    }
    if (centred)
        return wxPoint(p.x - width / 2, otherSide ? p.y + gap : p.y - height - gap);
    // A mostly vertical segment gets the label beside it, centred on p vertically. Otherwise the
    // label goes above or below p, centred horizontally.
    if (std::abs(q.x - p.x) < std::abs(q.y - p.y)) {
        int x;
        if (!otherSide)
            x = p.x <= q.x ? p.x - width - gap : p.x + gap;
        else
            x = p.x <= q.x ? p.x + 3 * gap : p.x - width - 3 * gap;
        return wxPoint(x, p.y - height / 2);
    }
    // A segment rising from p to q puts the label below by default.
    bool below = q.y < p.y;
    if (otherSide)
        below = !below;
    return wxPoint(p.x - width / 2, below ? p.y + gap : p.y - height - gap);
}
