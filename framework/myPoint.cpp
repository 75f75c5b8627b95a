/*
 * Provides point offsets that saturate instead of overflowing, and a distance computed in long
 * double, so squaring int differences cannot overflow.
 */
#include "framework/myPoint.h"

#include <climits>
#include <cmath>

void myPoint::Offset(int dx, int dy) {
    x = myAddClamped(x, dx);
    y = myAddClamped(y, dy);
}

long double myPointDistance(const myPoint& a, const myPoint& b) {
    const long double dx = static_cast<long double>(b.x) - a.x;
    const long double dy = static_cast<long double>(b.y) - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

int myTruncToInt(double v) {
    // NaN gives 0; infinities and values beyond the int range clamp to INT_MAX or INT_MIN.
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

int myAddClamped(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX)
        return INT_MAX;
    if (sum < INT_MIN)
        return INT_MIN;
    return static_cast<int>(sum);
}
