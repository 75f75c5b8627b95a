/*
 * Draws the four class relationships as link views. Each constructor sets the arrow heads through
 * SetArrows, and each PlaceLabels override adds labels at the ends after the base labels.
 * Associations switch their heads on from the navigable flags at every draw. Aggregations draw a
 * diamond whose corners come from umlDiamondCorners and fill it for a composition.
 */
#include "classdiagram/umlRelationViews.h"

#include <cmath>

#include <wx/dc.h>

#include "classdiagram/umlCdDrawTools.h"
#include "classdiagram/umlRelations.h"
#include "framework/umlGlobals.h"

namespace {

// The derived mark of an association role: "/" alone stands for a derived role without name.
std::string RoleText(const std::string& role, bool derived) {
    // For example, the role "owner" marked derived gives "/owner", and an empty derived role gives
    // "/".
    return derived ? "/" + role : role;
}

// How far an association's labels keep along the line from their end: clear of an arrow head.
int AlongFromEnd(bool head) {
    return head ? 5 : 2;
}

} // namespace

umlGenView::umlGenView(umlObjLink* link) : umlObjLinkView(link) {
    SetArrows(1, false, true, 16, 10);
}

void umlGenView::DrawArrowHead(int, const wxPoint* points) {
    gCurrentDC->DrawPolygon(3, points, 0, 0, wxODDEVEN_RULE);
}

umlDepView::umlDepView(umlObjLink* link) : umlDashedLinkView(link) {
    SetArrows(2, false, true, 12, 5);
}

void umlDepView::PlaceLabels() {
    umlObjLinkView::PlaceLabels();
    if (const umlDep* dep = dynamic_cast<umlDep*>(GetModel()))
        PlaceStartLabel(dep->label, true, false, 2, 2);
}

umlAssView::umlAssView(umlObjLink* link) : umlObjLinkView(link) {
    // The heads follow the navigable flags at every draw.
    SetArrows(2, false, false, 12, 5);
}

void umlAssView::DrawShape() {
    if (const umlAss* ass = dynamic_cast<umlAss*>(GetModel())) {
        // The head at the end follows navigableA and the head at the start follows navigableB,
        // refreshed before every draw.
        arrowAtEnd = ass->navigableA;
        arrowAtStart = ass->navigableB;
    }
    umlObjLinkView::DrawShape();
}

// The heads are those of the navigable flags, which the reach takes before any draw set them.
void umlAssView::PlaceLabels() {
    const umlAss* ass = dynamic_cast<umlAss*>(GetModel());
    // Without an association model, even the base labels are skipped.
    if (!ass)
        return;
    umlObjLinkView::PlaceLabels();
    // An end's labels sit 5 along the line when that end has a head and 2 when it does not; the
    // start's head follows navigableB, as in DrawShape.
    const int alongStart = AlongFromEnd(ass->navigableB);
    const int alongEnd = AlongFromEnd(ass->navigableA);
    // A role is placed only when it is named or derived, but multiplicities are placed even when
    // empty.
    if (!ass->roleA.empty() || ass->derivedA)
        PlaceStartLabel(RoleText(ass->roleA, ass->derivedA), false, false, alongStart, 2);
    PlaceStartLabel(ass->multA, false, true, alongStart, 2);
    if (!ass->roleB.empty() || ass->derivedB)
        PlaceEndLabel(RoleText(ass->roleB, ass->derivedB), false, false, alongEnd, 2);
    PlaceEndLabel(ass->multB, false, true, alongEnd, 2);
}

umlAggView::umlAggView(umlObjLink* link) : umlObjLinkView(link) {
    // No style: DrawArrow draws the diamond itself.
    SetArrows(0, true, false, 18, 5);
}

void umlAggView::PlaceLabels() {
    umlObjLinkView::PlaceLabels();
    const umlAgg* agg = dynamic_cast<umlAgg*>(GetModel());
    if (!agg)
        return;
    // The start labels keep clear of the diamond.
    PlaceStartLabel(agg->roleA, false, false, 6, 2);
    PlaceStartLabel(agg->multA, false, true, 6, 2);
    PlaceEndLabel(agg->roleB, false, false, 2, 2);
    PlaceEndLabel(agg->multB, false, true, 2, 2);
}

void umlAggView::BeginDraw() {
    umlObjLinkView::BeginDraw();
    const int mode = GetMode();
    // In erase and outline modes the brush from the base setup is kept.
    if (mode == myModeErase || mode == myModeOutline)
        return;
    const umlAgg* agg = dynamic_cast<umlAgg*>(GetModel());
    if (!agg || !agg->composition)
        return;
    // A selected composition fills red on screen and black in export and plain modes.
    const bool highlighted = IsSelected() && mode != myModeExport && mode != myModePlain;
    gCurrentDC->SetBrush(highlighted ? *gCdRedBrush : *gCdBlackBrush);
}

void umlAggView::DrawArrow(const wxPoint& from, const wxPoint& tip) {
    const std::array<wxPoint, 4> corners =
        umlDiamondCorners(from, tip, arrowLength, arrowHalfWidth);
    gCurrentDC->DrawPolygon(4, corners.data(), 0, 0, wxODDEVEN_RULE);
}

std::array<wxPoint, 4> umlDiamondCorners(const wxPoint& from, const wxPoint& tip, int length,
                                         int halfWidth) {
    const int half = length / 2;
    // For a vertical line, dir points from the tip back toward from. For example, with the tip 10
    // above from and a length of 18, the centre lies 9 below the tip and the far corner 18 below
    // it. When the two points coincide, dir is 0 and the diamond collapses.
    if (from.x == tip.x) {
        const int dir = tip.y < from.y ? 1 : (tip.y > from.y ? -1 : 0);
        const int centreY = tip.y + dir * half;
        return {wxPoint(tip.x - halfWidth, centreY), tip, wxPoint(tip.x + halfWidth, centreY),
                wxPoint(tip.x, tip.y + dir * length)};
    }
    // Worked in a frame whose y axis points up.
    const double pi = std::acos(-1.0);
    // Negating y lets the slope and angle work in a frame whose y axis points up; place negates
    // each result back.
    const double tipY = -tip.y;
    const double fromY = -from.y;
    const double m = (tipY - fromY) / (static_cast<double>(tip.x) - from.x);
    const double t = std::atan(m);
    // step is the x distance that covers half the length along the line. A slope of 0 gives half,
    // and a slope of 1 gives half divided by the square root of 2.
    const double step = half / std::sqrt(m * m + 1);
    const double cx = tip.x > from.x ? tip.x - step : tip.x + step;
    const double cy = tipY + m * (cx - tip.x);
    // a, b and c choose the rotation for the line's direction. For example, from (0,0) to a tip at
    // (10,0) with length 18 gives step 9, centre (1,0) and r = -5π/2, which puts the far corner at
    // (-8,0).
    const double a = t >= 0 ? 3 * pi / 2 : pi / 2;
    const double b = tipY >= fromY ? pi : 0;
    const double c = (tipY == fromY && tip.x <= from.x) ? 1 : 0;
    const double r = t - (a + b - c * pi);
    const auto place = [&](double x, double y) {
        const double px = cx + x * std::cos(r) - y * std::sin(r);
        const double py = cy + x * std::sin(r) + y * std::cos(r);
        return wxPoint(static_cast<int>(std::floor(px + 0.5)),
                       -static_cast<int>(std::floor(py + 0.5)));
    };
    return {place(-halfWidth, 0), tip, place(halfWidth, 0), place(0, -half)};
}
