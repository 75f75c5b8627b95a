#ifndef MYLINE_H
#define MYLINE_H

#include <vector>

#include <wx/gdicmn.h>

#include "framework/myPoint.h"

// A polyline: vertices from the first (a link's start) to the last (its end); segment i joins
// vertex i and vertex i + 1.
class myLine {
public:
    myLine() = default;
    myLine(const myLine& other) = default;
    myLine& operator=(const myLine&) = default;
    virtual ~myLine() = default;

    // Index of the first segment within tolerance of p, or -1.
    virtual int HitSegment(const wxPoint& p, int tolerance) const;
    // The vertex itself; i must lie in 0 .. count - 1.
    virtual myPoint* GetPoint(int i);
    virtual int IndexOf(const wxPoint& p) const;
    // Out-of-range indices are ignored.
    virtual void SetPoint(int i, const wxPoint& p);
    virtual void AddPoint(const wxPoint& p);
    // Inserts before vertex i; i must lie in 0 .. count.
    virtual void InsertPoint(int i, const wxPoint& p);
    // i must lie in 0 .. count - 1.
    virtual void RemovePoint(int i);
    virtual void ClearPoints();
    virtual int GetCount() const;
    virtual void MoveAll(int dx, int dy);
    // Out-of-range indices are ignored.
    virtual void MovePoint(int i, int dx, int dy);
    // The first of the nearest vertices and its distance truncated to int; an empty polyline
    // leaves both untouched.
    virtual void NearestPoint(const wxPoint& p, int* index, int* distance) const;
    // Segment i as Y = slope * x + intercept with Y = -y; a segment at most one pixel wide
    // gets the slope 1e13. Does nothing for the last vertex index.
    virtual void GetLineCoeffs(int i, double* slope, double* intercept) const;

protected:
    std::vector<myPoint> points;
};

#endif
