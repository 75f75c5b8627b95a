/*
 * Implements a polyline over a vector of vertices. Hit testing, nearest-vertex search and line
 * coefficients read segments from consecutive vertices. Editing works on single vertices: SetPoint
 * and MovePoint ignore bad indices, while GetPoint, InsertPoint and RemovePoint require valid
 * ones.
 */
#include "framework/myLine.h"

#include <algorithm>
#include <cmath>

namespace {

bool InRange(int i, int count) {
    return i >= 0 && i < count;
}

} // namespace

int myLine::HitSegment(const wxPoint& p, int tolerance) const {
    // Kept in long long so that subtracting or adding the tolerance to extreme coordinates cannot
    // overflow int.
    const long long t = tolerance;
    for (int i = 0; i + 1 < GetCount(); ++i) {
        const myPoint& a = points[i];
        const myPoint& b = points[i + 1];
        const long long minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
        const long long minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
        // A point outside the segment's box, widened by the tolerance, cannot be within tolerance
        // of the segment.
        if (p.x < minX - t || p.x > maxX + t || p.y < minY - t || p.y > maxY + t)
            continue;
        // A box this thin already lies within tolerance, and the check also keeps vertical
        // segments out of the slope division. For a=(0,0), b=(0,100) and tolerance 3, any point in
        // the widened box hits.
        if (maxY - minY <= t || maxX - minX <= t)
            return i;
        // Perpendicular distance to the segment's line, in a frame with y upwards.
        const double m = (static_cast<double>(a.y) - b.y) / (static_cast<double>(b.x) - a.x);
        const double c = -static_cast<double>(a.y) - a.x * m;
        if (std::fabs(-static_cast<double>(p.y) - (p.x * m + c)) / std::sqrt(m * m + 1) <= t)
            return i;
    }
    return -1;
}

myPoint* myLine::GetPoint(int i) {
    return &points[i];
}

int myLine::IndexOf(const wxPoint& p) const {
    const auto it = std::find(points.begin(), points.end(), myPoint(p));
    return it == points.end() ? -1 : static_cast<int>(it - points.begin());
}

void myLine::SetPoint(int i, const wxPoint& p) {
    if (InRange(i, GetCount()))
        points[i] = p;
}

void myLine::AddPoint(const wxPoint& p) {
    points.push_back(p);
}

void myLine::InsertPoint(int i, const wxPoint& p) {
    points.insert(points.begin() + i, p);
}

void myLine::RemovePoint(int i) {
    points.erase(points.begin() + i);
}

void myLine::ClearPoints() {
    points.clear();
}

int myLine::GetCount() const {
    return static_cast<int>(points.size());
}

void myLine::MoveAll(int dx, int dy) {
    for (myPoint& v : points)
        v.Offset(dx, dy);
}

void myLine::MovePoint(int i, int dx, int dy) {
    if (InRange(i, GetCount()))
        points[i].Offset(dx, dy);
}

void myLine::NearestPoint(const wxPoint& p, int* index, int* distance) const {
    for (int i = 0; i < GetCount(); ++i) {
        const int d = myTruncToInt(static_cast<double>(myPointDistance(p, points[i])));
        // The first vertex seeds the minimum; strict < keeps the first of equally near vertices.
        if (i == 0 || d < *distance) {
            *distance = d;
            *index = i;
        }
    }
}

void myLine::GetLineCoeffs(int i, double* slope, double* intercept) const {
    if (i < 0 || i >= GetCount() - 1)
        return;
    const myPoint& a = points[i];
    const myPoint& b = points[i + 1];
    const long long dx = static_cast<long long>(b.x) - a.x;
    // A run of at most one pixel would give a huge or undefined slope, so it is capped at 1e13.
    const double m = (dx >= -1 && dx <= 1) ? 1e13 : (static_cast<double>(a.y) - b.y) / dx;
    *slope = m;
    *intercept = -static_cast<double>(a.y) - a.x * m;
}
