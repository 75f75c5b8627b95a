/*
 * Keeps a link's polyline in step with the two nodes it joins. Connect lays out the first vertices
 * from two press points and registers the link in the nodes' lists. Dragging, node moves and node
 * resizes then shift the end vertices, and SnapEnds puts them back on the borders. Readers fill
 * the ends with throwaway nodes that carry only an object number. ResolveRefs swaps these for the
 * document's nodes and deletes them. The holdsPlaceholders flag decides whether the destructor
 * deletes the ends or takes the link off their lists.
 */
#include "framework/myLoLink.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <tinyxml.h>

#include "framework/myLoNode.h"
#include "framework/myObjIdMap.h"
#include "framework/myRecordIo.h"

namespace {

struct Bounds {
    int l = 0, r = 0, t = 0, b = 0;
};

Bounds BoundsOf(const myLoNode* node) {
    Bounds box;
    node->GetBounds(&box.l, &box.r, &box.t, &box.b);
    return box;
}

// Computed in 64 bits so high - low cannot overflow int; low 10 and high 51 give 20, since integer
// division truncates.
int Half(int low, int high) {
    return myTruncToInt((static_cast<long long>(high) - low) / 2);
}

// The average of two border offsets, e.g. Mid(4, 7) = 5. OnNodeResize uses it for how far a
// border's middle moves when both of its ends move.
int Mid(int a, int b) {
    return myTruncToInt((static_cast<long long>(a) + b) / 2);
}

// Subtracts in double so a - b cannot overflow int before myTruncToInt narrows it.
int Diff(int a, int b) {
    return myTruncToInt(static_cast<double>(a) - b);
}

// Where the line through the press points leaves one node's box: through the bottom or the top
// when it crosses the side's line below or above the box, otherwise through the side in play.
wxPoint Crossing(const Bounds& box, int cross, int side, bool centre, double m, double c) {
    // Inverts Y = m * x + c with Y = -y, giving x = (-y - c) / m.
    auto xAt = [&](int y) { return myTruncToInt((-static_cast<double>(y) - c) / m); };
    // cross is the line's y at the side's x. At or beyond the top or bottom edge, the line leaves
    // through that edge instead; with t 0 and b 100, a cross of 150 exits at y 100.
    if (cross >= box.b || cross <= box.t) {
        const int y = cross >= box.b ? box.b : box.t;
        // A centred end sits at the middle of the edge the line crosses.
        if (centre)
            return wxPoint(myAddClamped(box.l, Half(box.l, box.r)), y);
        // A zero slope would divide by zero, so the end then keeps the side's x.
        return wxPoint(m != 0 ? xAt(y) : side, y);
    }
    return wxPoint(side, centre ? myAddClamped(box.t, Half(box.t, box.b)) : cross);
}

// Whether an end on its node's side may slide by (dx, dy) without reaching a corner.
bool EndMaySlide(const Bounds& box, const myPoint& e, int dx, int dy) {
    // Sums in 64 bits so a large drag cannot wrap.
    const long long ny = static_cast<long long>(e.y) + dy;
    const long long nx = static_cast<long long>(e.x) + dx;
    // An end on a left or right side may only move vertically, and must stay strictly between top
    // and bottom. With t 0, b 100 and e.y 90, a dy of 10 reaches 100 and is refused.
    if (e.x == box.l || e.x == box.r) {
        if (dx != 0 || (dy <= 0 ? ny <= box.t : ny >= box.b))
            return false;
    }
    // An end on the top or bottom may only move sideways, strictly inside left and right. A corner
    // end meets both tests, so every move is refused.
    if (e.y == box.t || e.y == box.b) {
        if (dy != 0 || (dx <= 0 ? nx <= box.l : nx >= box.r))
            return false;
    }
    return true;
}

// How far an end slides along a side from pos by d, stopping at the corner low or high.
int SlideStep(int pos, int d, int low, int high) {
    const long long to = static_cast<long long>(pos) + d;
    if (d <= 0 && to <= low)
        return Diff(low, pos);
    if (d > 0 && to >= high)
        return Diff(high, pos);
    return d;
}

int Clamp(int v, int low, int high) {
    return std::max(low, std::min(v, high));
}

// Makes a node that holds only the id attribute's number; the link takes ownership through
// SetPlaceholderEnds. No element or no id gives null, which ResolveRefs leaves as a null end.
myLoNode* ReadPlaceholder(const TiXmlElement* element) {
    int id = 0;
    if (!element || element->QueryIntAttribute("id", &id) != TIXML_SUCCESS)
        return nullptr;
    auto* placeholder = new myLoNode(false);
    placeholder->SetObjId(id);
    return placeholder;
}

// Reads the number from the text format after mySkipLegacy; a failed read gives null.
myLoNode* ReadPlaceholder(std::istream& in, int skip) {
    int id = 0;
    mySkipLegacy(in, skip);
    if (!(in >> id))
        return nullptr;
    auto* placeholder = new myLoNode(false);
    placeholder->SetObjId(id);
    return placeholder;
}

// A null end is written without an id, which ReadPlaceholder reads back as null.
void SaveEnd(TiXmlElement* parent, const char* name, const myLoNode* node) {
    auto* child = new TiXmlElement(name);
    if (node)
        child->SetAttribute("id", node->GetObjId());
    parent->LinkEndChild(child);
}

} // namespace

myLoLink::myLoLink(bool resizable) : myLoBase(resizable) {
    // Kind 1 marks a link; the container's AsNode treats only kind 0 as a node.
    linkKind = 1;
}

// holdsPlaceholders is not copied and stays false in the copy.
myLoLink::myLoLink(const myLoLink& other)
    : myLoBase(other), myLine(other), start(other.start), end(other.end),
      centreAtStart(other.centreAtStart), centreAtEnd(other.centreAtEnd),
      hitTolerance(other.hitTolerance), grabRadius(other.grabRadius),
      collinearity(other.collinearity), loopDistance(other.loopDistance) {}

myLoLink::~myLoLink() {
    // Placeholders belong to this link and never list it, so they are deleted instead of being
    // asked to remove it.
    if (holdsPlaceholders) {
        DeletePlaceholderEnds();
        return;
    }
    if (start)
        start->RemoveLink(this);
    if (end)
        end->RemoveLink(this);
}

// Works from the nodes' current bounds. A self link becomes a four-point loop; any other link gets
// two end points where the line through a and b leaves each box.
void myLoLink::Connect(myLoNode* startNode, myLoNode* endNode, const wxPoint& a, const wxPoint& b) {
    const Bounds s = BoundsOf(startNode);
    const Bounds e = BoundsOf(endNode);
    const int loop = loopDistance;

    // The loop goes out through the nearer left or right side when the press points are further
    // apart vertically than horizontally, otherwise through the nearer top or bottom. With box l
    // 0, r 100, a (10,20) and b (15,80), the vertices are (0,20), (-30,20), (-30,80) and (0,80).
    if (startNode == endNode) {
        if (std::abs(static_cast<long long>(a.x) - b.x) <
            std::abs(static_cast<long long>(a.y) - b.y)) {
            const bool left = std::abs(static_cast<long long>(a.x) - s.l) <
                              std::abs(static_cast<long long>(a.x) - s.r);
            const int sx = left ? s.l : s.r;
            const int out = myAddClamped(sx, left ? -loop : loop);
            AddPoint(wxPoint(sx, a.y));
            AddPoint(wxPoint(out, a.y));
            AddPoint(wxPoint(out, b.y));
            AddPoint(wxPoint(sx, b.y));
        } else {
            const bool top = std::abs(static_cast<long long>(a.y) - s.t) <
                             std::abs(static_cast<long long>(a.y) - s.b);
            const int sy = top ? s.t : s.b;
            const int out = myAddClamped(sy, top ? -loop : loop);
            AddPoint(wxPoint(a.x, sy));
            AddPoint(wxPoint(a.x, out));
            AddPoint(wxPoint(b.x, out));
            AddPoint(wxPoint(b.x, sy));
        }
        // The node lists a self link once.
        start = end = startNode;
        startNode->AddLink(this);
        return;
    }

    // The line through the press points, as Y = m * x + c with Y = -y.
    double m;
    // For a vertical press line, m becomes ±1e13, negative when b lies below a, which keeps the
    // division in Crossing finite.
    if (a.x == b.x)
        m = b.y > a.y ? -1e13 : 1e13;
    else
        m = (static_cast<double>(a.y) - b.y) / (static_cast<double>(b.x) - a.x);
    // c follows from a lying on the line: -a.y = m * a.x + c.
    const double c = -static_cast<double>(a.y) - a.x * m;
    // For a (0,0) and b (100,50), m is -0.5 and c is 0, so yAt(120) returns 60.
    auto yAt = [&](int x) { return myTruncToInt(-(x * m + c)); };

    int yS, yE, sideS, sideE;
    // Going left, the line leaves the start by its left side and enters the end by its right.
    // Otherwise the sides are reversed. With equal x, the crossing is forced to the start's top
    // and the end's bottom when b is not below a, and the reverse when it is.
    if (b.x < a.x) {
        yS = yAt(s.l);
        yE = yAt(e.r);
        sideS = s.l;
        sideE = e.r;
    } else {
        sideS = s.r;
        sideE = e.l;
        if (b.x > a.x) {
            yS = yAt(s.r);
            yE = yAt(e.l);
        } else if (b.y <= a.y) {
            yS = s.t;
            yE = e.b;
        } else {
            yS = s.b;
            yE = e.t;
        }
    }
    AddPoint(Crossing(s, yS, sideS, centreAtStart, m, c));
    AddPoint(Crossing(e, yE, sideE, centreAtEnd, m, c));
    start = startNode;
    end = endNode;
    startNode->AddLink(this);
    endNode->AddLink(this);
}

void myLoLink::MoveLinkBy(const wxPoint& from, const wxPoint& to) {
    // The whole link shifts only when both ends can slide; the ends are then snapped back onto
    // their borders.
    if (!CanMoveLinkBy(from, to))
        return;
    MoveAll(Diff(to.x, from.x), Diff(to.y, from.y));
    SnapEnds();
}

bool myLoLink::CanMoveLinkBy(const wxPoint& from, const wxPoint& to) {
    if (GetCount() < 2)
        return false;
    const int dx = Diff(to.x, from.x);
    const int dy = Diff(to.y, from.y);
    if (start && !EndMaySlide(BoundsOf(start), points.front(), dx, dy))
        return false;
    return !end || EndMaySlide(BoundsOf(end), points.back(), dx, dy);
}

void myLoLink::OnNodeMoved(myLoNode* node, int dx, int dy) {
    // Only the end vertex on the moved node follows, and bends stay put. A self link has both ends
    // on the node and moves both.
    if (points.empty())
        return;
    if (node == start)
        MovePoint(0, dx, dy);
    if (node == end)
        MovePoint(GetCount() - 1, dx, dy);
}

void myLoLink::MergeCollinear() {
    // Walks from the last bend towards the first, so removing vertex k leaves the lower indices
    // valid.
    for (int k = GetCount() - 2; k >= 1; --k) {
        double m1 = 0, m2 = 0, c = 0;
        GetLineCoeffs(k - 1, &m1, &c);
        GetLineCoeffs(k, &m2, &c);
        // Slopes of opposite sign end the whole pass, not just this bend.
        if (m1 * m2 < 0)
            return;
        // A bend goes when the smaller slope divided by the larger reaches collinearity, or the
        // larger is zero. Slopes 1.0 and 0.8 give 0.8, so with the default of 0.6 the bend is
        // removed; 1.0 and 0.3 keep it.
        const bool firstBigger = std::fabs(m2) <= std::fabs(m1);
        const double big = firstBigger ? m1 : m2;
        const double small = firstBigger ? m2 : m1;
        if (big == 0 || small / big >= collinearity)
            RemovePoint(k);
    }
}

myLoNode* myLoLink::GetOtherEnd(myLoNode* node) {
    // For a self link both ends are the node, so the node itself comes back.
    return node == start ? end : start;
}

void myLoLink::DetachNode(myLoNode* node) {
    if (start == node)
        start = nullptr;
    if (end == node)
        end = nullptr;
}

void myLoLink::OnNodeResize(myLoNode* node, const wxPoint& p1, const wxPoint& p2) {
    const int count = GetCount();
    if (count == 0)
        return;
    // old is the node's box before the resize. dl, dt, dr and db are how far each border moves;
    // midX and midY are how far a border's middle moves, which an end on that border follows.
    // Moving left from 0 to 10 with right fixed gives a top end a horizontal shift of 5.
    const Bounds old = BoundsOf(node);
    const int dl = Diff(p1.x, old.l), dt = Diff(p1.y, old.t);
    const int dr = Diff(p2.x, old.r), db = Diff(p2.y, old.b);
    const int midX = Mid(dl, dr), midY = Mid(dt, db);

    // Shifts the end with the border it sits on and drags bends firstBend to lastBend by the same
    // amount. The end is then clamped into the new rectangle.
    auto follow = [&](int vertex, int firstBend, int lastBend) {
        myPoint& e = points[vertex];
        // Tested in this order; a later match overrides an earlier one (corners).
        const struct {
            bool on;
            int ox, oy;
        } sides[] = {{e.x == old.l, dl, midY},
                     {e.y == old.t, midX, dt},
                     {e.x == old.r, dr, midY},
                     {e.y == old.b, midX, db}};
        int ox = 0, oy = 0;
        for (const auto& side : sides) {
            if (side.on) {
                ox = side.ox;
                oy = side.oy;
            }
        }
        e.Offset(ox, oy);
        for (int i = firstBend; i <= lastBend; ++i)
            MovePoint(i, ox, oy);
        e.x = Clamp(e.x, p1.x, p2.x);
        e.y = Clamp(e.y, p1.y, p2.y);
    };

    // For a self link, the start pass moves every bend and the end pass moves none, so the loop
    // keeps its shape. For two nodes with four vertices, each end drags only its neighbouring
    // bend.
    const bool self = start == end;
    if (node == start)
        follow(0, 1, self && count > 2 ? count - 2 : count - 3);
    if (node == end)
        follow(count - 1, self ? 0 : 2, self ? -1 : count - 2);
}

void myLoLink::SnapEnds() {
    if (points.empty())
        return;
    // Each present end is pushed onto its node's border by SnapToBorder; a null end leaves its
    // vertex as it is.
    if (start) {
        wxPoint p = points.front();
        start->SnapToBorder(&p);
        SetPoint(0, p);
    }
    if (end) {
        wxPoint p = points.back();
        end->SnapToBorder(&p);
        SetPoint(GetCount() - 1, p);
    }
}

bool myLoLink::IsNode() const {
    return false;
}

bool myLoLink::IsLink() const {
    return true;
}

void myLoLink::Draw() {
    myDrawable::Draw();
    // While links follow and this link is not selected, both end nodes are redrawn after the line.
    if (linksFollow && !IsSelected()) {
        if (start)
            start->Redraw(true);
        if (end)
            end->Redraw(true);
    }
}

bool myLoLink::Contains(const wxPoint& p) {
    // HitSegment returns -1 when no segment lies within hitTolerance.
    return HitSegment(p, hitTolerance) != -1;
}

void myLoLink::GetBounds(int* left, int* right, int* top, int* bottom) const {
    *left = *right = *top = *bottom = 0;
    if (points.empty())
        return;
    // The x and y extremes come from separate passes, so the box corners need not be vertices.
    const auto [minX, maxX] = std::minmax_element(
        points.begin(), points.end(), [](const myPoint& a, const myPoint& b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(
        points.begin(), points.end(), [](const myPoint& a, const myPoint& b) { return a.y < b.y; });
    *left = minX->x;
    *right = maxX->x;
    *top = minY->y;
    *bottom = maxY->y;
}

// Within grabRadius of a vertex (twice that for an end vertex), a bend moves freely and an end
// slides along its node. Farther off, a self link moves whole; any other link gains a bend where
// from hits a segment within 5, and that bend is moved by the drag.
void myLoLink::Drag(const wxPoint& from, const wxPoint& to) {
    const int count = GetCount();
    if (count < 2)
        return;
    const int dx = Diff(to.x, from.x);
    const int dy = Diff(to.y, from.y);
    int i = 0, d = 0;
    NearestPoint(from, &i, &d);
    const bool endVertex = i == 0 || i == count - 1;
    // With grabRadius 15 and an end vertex nearest at distance 20, 20 < 30, so the end slides.
    if (d >= (endVertex ? 2 * grabRadius : grabRadius)) {
        if (start && start == end) {
            MoveLinkBy(from, to);
            return;
        }
        const int s = HitSegment(from, 5);
        if (s == -1)
            return;
        // The new bend goes between vertices s and s+1.
        InsertPoint(s + 1, from);
        MovePoint(s + 1, dx, dy);
        return;
    }
    if (!endVertex) {
        MovePoint(i, dx, dy);
        return;
    }
    SlideEnd(i, dx, dy);
}

void myLoLink::SlideEnd(int vertex, int dx, int dy) {
    myLoNode* node = vertex == 0 ? start : end;
    // Nothing happens without a node, or when the node does not allow its ends to slide.
    if (!node || !node->GetSlideEnds())
        return;
    const Bounds box = BoundsOf(node);
    wxPoint p = points[vertex];
    // A vertical move on a left or right side slides the end up or down, and a horizontal move on
    // the top or bottom slides it sideways, stopping at the corner. Any other move leaves p where
    // it is before snapping.
    if ((p.x == box.l || p.x == box.r) && dx == 0)
        p.y = myAddClamped(p.y, SlideStep(p.y, dy, box.t, box.b));
    else if ((p.y == box.t || p.y == box.b) && dy == 0)
        p.x = myAddClamped(p.x, SlideStep(p.x, dx, box.l, box.r));
    node->SnapToBorder(&p);
    SetPoint(vertex, p);
}

void myLoLink::MoveBy(int dx, int dy) {
    // When links do not follow nodes, the whole link moves. Otherwise only the bends move, and the
    // ends stay on their nodes.
    if (!linksFollow) {
        MoveAll(dx, dy);
        return;
    }
    for (int i = 1; i < GetCount() - 1; ++i)
        MovePoint(i, dx, dy);
}

bool myLoLink::CanCopy() const {
    // A link is copied only with both nodes selected and copyable, so its copy can be tied to the
    // copied nodes.
    return start && end && start->IsSelected() && end->IsSelected() && start->CanCopy() &&
           end->CanCopy();
}

myDrawable* myLoLink::Clone() const {
    return new myLoLink(*this);
}

bool myLoLink::HasBackgroundColour() const {
    return false;
}

// An end that names no node of the list becomes null (the document drops such links). The
// placeholders are deleted whenever this link made them, so a real node is never deleted here.
void myLoLink::ResolveRefs(const myObjIdMap& objects, bool) {
    myLoNode* oldStart = start;
    myLoNode* oldEnd = end;
    // Lookup goes by the old end's number, whether that end is a placeholder or a real node.
    start = oldStart ? objects.FindNode(oldStart->GetObjId()) : nullptr;
    end = oldEnd ? objects.FindNode(oldEnd->GetObjId()) : nullptr;
    // The deletePlaceholders argument is not used; the flag alone decides. Clearing it sends the
    // destructor down the RemoveLink path from then on.
    if (holdsPlaceholders) {
        delete oldStart;
        delete oldEnd;
        holdsPlaceholders = false;
    }
}

void myLoLink::SaveXml(TiXmlElement* element) {
    myDrawable::SaveXml(element);
    myLoBase::SaveXml(element);
    auto* list = new TiXmlElement("points");
    // num records the count, but LoadXml ignores it and takes every pt element.
    list->SetAttribute("num", GetCount());
    for (const myPoint& p : points) {
        auto* pt = new TiXmlElement("pt");
        pt->SetAttribute("x", p.x);
        pt->SetAttribute("y", p.y);
        list->LinkEndChild(pt);
    }
    element->LinkEndChild(list);
    SaveEnd(element, "objStart", start);
    SaveEnd(element, "objEnd", end);
}

void myLoLink::LoadXml(TiXmlElement* element) {
    myDrawable::LoadXml(element);
    myLoBase::LoadXml(element);
    if (const TiXmlElement* list = element->FirstChildElement("points")) {
        for (const TiXmlElement* pt = list->FirstChildElement("pt"); pt;
             pt = pt->NextSiblingElement("pt")) {
            // A missing coordinate stays 0.
            wxPoint p(0, 0);
            pt->QueryIntAttribute("x", &p.x);
            pt->QueryIntAttribute("y", &p.y);
            AddPoint(p);
        }
    }
    myLoNode* s = ReadPlaceholder(element->FirstChildElement("objStart"));
    SetPlaceholderEnds(s, ReadPlaceholder(element->FirstChildElement("objEnd")));
}

void myLoLink::LoadText(std::istream& in) {
    myDrawable::LoadText(in);
    myLoBase::LoadText(in);
    int count = 0;
    mySkipLegacy(in, 10);
    in >> count;
    for (int i = 0; i < count; ++i) {
        wxPoint p;
        // A failed point read stops the loop and keeps the points read so far.
        if (!(in >> p.x >> p.y))
            break;
        AddPoint(p);
    }
    // The start is read into s first because argument evaluation order is unspecified, and the
    // stream must give the start's number before the end's.
    myLoNode* s = ReadPlaceholder(in, 13);
    SetPlaceholderEnds(s, ReadPlaceholder(in, 11));
}

void myLoLink::SetPlaceholderEnds(myLoNode* s, myLoNode* e) {
    // Placeholders from an earlier read are deleted first.
    if (holdsPlaceholders)
        DeletePlaceholderEnds();
    start = s;
    end = e;
    holdsPlaceholders = true;
}

void myLoLink::DeletePlaceholderEnds() {
    // Reached only while the ends are placeholders owned by this link.
    delete start;
    delete end;
    start = end = nullptr;
}
