/*
 * Tests hits on a rectangle node and resizes it by dragging a corner. HitTest accepts any point
 * inside the bounds and marks it as on the border when it lies within border pixels of an edge.
 * The resize manager picks the corner nearer the press point. Each DragTo adds the pointer's
 * movement since the last call to that corner and hands the result to SetRect, so the attached
 * links follow.
 */
#include "framework/myLoNodeRect.h"

#include <algorithm>

myLoNodeRect::myLoNodeRect(bool resizable) : myLoNode(resizable) {}

bool myLoNodeRect::HitTest(const wxPoint& p, bool* onBorder) {
    *onBorder = false;
    // The plain box test: kinds that narrow Contains still resize from the band.
    if (!myDrawable::Contains(p))
        return false;
    // The differences are taken in long long so that extreme coordinates cannot overflow. With
    // border 2 and top 10, y values from 10 to 12 lie on the band.
    const long long band = border;
    *onBorder = p.y - static_cast<long long>(topLeft.y) <= band ||
                static_cast<long long>(bottomRight.y) - p.y <= band ||
                p.x - static_cast<long long>(topLeft.x) <= band ||
                static_cast<long long>(bottomRight.x) - p.x <= band;
    return true;
}

ResizeManagerBase* myLoNodeRect::CreateResizeManager(const wxPoint& p, unsigned char dirFlags) {
    return new myLoNodeRectRM(this, p, dirFlags);
}

myLoNodeRectRM::myLoNodeRectRM(myLoNode* n, const wxPoint& p, unsigned char flags)
    : ResizeManagerBase(n, p, flags) {
    // The test is strict, so a tie goes to bottom-right. corner 2 means the top-left corner is
    // dragged and corner 1 the bottom-right.
    const bool nearerTopLeft =
        myPointDistance(p, n->GetTopLeft()) < myPointDistance(p, n->GetBottomRight());
    corner = nearerTopLeft ? 2 : 1;
    grabbed = nearerTopLeft ? n->GetTopLeft() : n->GetBottomRight();
}

wxPoint myLoNodeRectRM::Followed(const wxPoint& p) const {
    wxPoint q = p;
    // x follows the pointer only when both bits 4 and 8 are set, and y only when both bits 1 and 2
    // are; otherwise that axis stays at the press point.
    if ((dirFlags & 12) != 12)
        q.x = start.x;
    if ((dirFlags & 3) != 3)
        q.y = start.y;
    return q;
}

void myLoNodeRectRM::RectAfter(const wxPoint& p, wxPoint* topLeft, wxPoint* bottomRight) const {
    const wxPoint q = Followed(p);
    myPoint moved = grabbed;
    moved.Offset(q.x - last.x, q.y - last.y);
    // The grabbed corner stops at the opposite one: an inverted rectangle contains no point,
    // so it could never be clicked again.
    wxPoint tl = node->GetTopLeft();
    wxPoint br = node->GetBottomRight();
    // Example: with top-left (10,10), dragging the bottom-right corner to (5,30) gives (10,30).
    if (corner == 1)
        br = wxPoint(std::max(moved.x, tl.x), std::max(moved.y, tl.y));
    else
        tl = wxPoint(std::min(moved.x, br.x), std::min(moved.y, br.y));
    *topLeft = tl;
    *bottomRight = br;
}

void myLoNodeRectRM::DragTo(const wxPoint& p) {
    wxPoint tl, br;
    RectAfter(p, &tl, &br);
    const wxPoint q = Followed(p);
    // grabbed moves without the stop, so dragging past the opposite corner and back brings the
    // corner under the pointer again.
    grabbed.Offset(q.x - last.x, q.y - last.y);
    last = q;
    node->SetRect(tl, br);
}
