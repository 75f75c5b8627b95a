#ifndef MYPOINT_H
#define MYPOINT_H

#include <wx/gdicmn.h>

// A diagram point in logical pixels, y growing downwards. Converts to and from wxPoint freely.
struct myPoint {
    int x = 0;
    int y = 0;

    myPoint() = default;
    myPoint(int px, int py) : x(px), y(py) {}
    myPoint(const wxPoint& p) : x(p.x), y(p.y) {}
    operator wxPoint() const { return wxPoint(x, y); }

    void Offset(int dx, int dy);
    bool operator==(const myPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const myPoint& o) const { return !(*this == o); }
    bool operator==(const wxPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const wxPoint& o) const { return !(*this == o); }
};

long double myPointDistance(const myPoint& a, const myPoint& b);

// Geometry is computed in double and truncated toward zero; values beyond the int range are
// clamped first, since converting them would be undefined.
int myTruncToInt(double v);

// Int addition that saturates instead of overflowing, for coordinates read from files.
int myAddClamped(int a, int b);

#endif
