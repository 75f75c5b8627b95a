/*
 * Tests myLine, a list of vertices, using LineOf to build one with AddPoint and Vertices to read
 * it back with GetCount and GetPoint. The cases pin down nearest-vertex search with truncated
 * integer distances, segment hit testing within a tolerance, the slope and intercept of a single
 * segment, and vertex edits where out-of-range indices leave the line unchanged.
 */
#include <gtest/gtest.h>

#include "framework/myLine.h"

namespace {

myLine LineOf(std::initializer_list<wxPoint> vertices) {
    myLine line;
    for (const wxPoint& p : vertices)
        line.AddPoint(p);
    return line;
}

std::vector<wxPoint> Vertices(myLine& line) {
    std::vector<wxPoint> out;
    for (int i = 0; i < line.GetCount(); ++i)
        out.push_back(*line.GetPoint(i));
    return out;
}

} // namespace

TEST(myLine, NearestPointTakesTheFirstOfEquallyNearVerticesAndTruncatesTheDistance) {
    const struct {
        wxPoint p;
        int index;
        int distance;
    } cases[] = {
        {{3, 4}, 0, 5},   // 5 from both ends: the first wins
        {{6, 5}, 1, 3},   // sqrt(9) from (6, 8)
        {{10, 12}, 1, 5}, // 4 and 4: 5.66 truncates to 5
        {{9, 8}, 1, 3},
    };
    myLine line = LineOf({{0, 0}, {6, 8}});
    for (const auto& c : cases) {
        int index = -1, distance = -1;
        line.NearestPoint(c.p, &index, &distance);
        EXPECT_EQ(index, c.index) << c.p.x << "," << c.p.y;
        EXPECT_EQ(distance, c.distance) << c.p.x << "," << c.p.y;
    }

    // On an empty line NearestPoint writes neither output, so callers must preset them; 7 and 9
    // show they are untouched.
    myLine empty;
    int index = 7, distance = 9;
    empty.NearestPoint(wxPoint(1, 1), &index, &distance);
    EXPECT_EQ(index, 7);
    EXPECT_EQ(distance, 9);
}

TEST(myLine, HitSegmentFindsTheFirstSegmentWithinTolerance) {
    const struct {
        std::initializer_list<wxPoint> vertices;
        wxPoint p;
        int tolerance;
        int segment;
    } cases[] = {
        {{{0, 0}, {100, 0}}, {50, 2}, 3, 0},
        {{{0, 0}, {100, 0}}, {50, 4}, 3, -1},
        {{{0, 0}, {100, 0}}, {103, 0}, 3, 0},
        {{{0, 0}, {100, 0}}, {104, 0}, 3, -1},
        {{{0, 0}, {100, 100}}, {50, 53}, 3, 0},  // 2.12 from the diagonal
        {{{0, 0}, {100, 100}}, {50, 56}, 3, -1}, // 4.24
        {{{0, 0}, {100, 100}}, {97, 3}, 3, -1},  // inside the box, far from the line
        {{{0, 0}, {0, 100}, {100, 100}}, {0, 100}, 3, 0},
        {{{0, 0}, {0, 100}, {100, 100}}, {50, 101}, 3, 1},
        {{{0, 0}}, {0, 0}, 3, -1},
    };
    // HitSegment gives the index of the first segment within tolerance, or -1. The tolerance
    // reaches past the ends, so (103, 0) still hits, and the shared vertex (0, 100) goes to
    // segment 0.
    for (const auto& c : cases) {
        myLine line = LineOf(c.vertices);
        EXPECT_EQ(line.HitSegment(c.p, c.tolerance), c.segment) << c.p.x << "," << c.p.y;
    }
}

TEST(myLine, LineCoefficientsUseAnUpwardYAndAHugeSlopeForSteepSegments) {
    const struct {
        wxPoint a, b;
        double slope, intercept;
    } cases[] = {
        {{10, 0}, {11, 50}, 1e13, -1e14}, {{10, 50}, {9, 0}, 1e13, -50 - 1e14},
        {{0, 0}, {10, -10}, 1, 0},        {{0, 5}, {10, 5}, 0, -5},
        {{2, 0}, {6, 8}, -2, 4},
    };
    // y is flipped before fitting, so (2, 0)-(6, 8) becomes (2, 0)-(6, -8), with slope -8 / 4 = -2
    // and intercept 0 + 2 * 2 = 4. The two segments that rise 50 over 1 instead get slope 1e13 and
    // intercept -y - 1e13 * x of their first vertex.
    for (const auto& c : cases) {
        myLine line = LineOf({c.a, c.b});
        double slope = 0, intercept = 0;
        line.GetLineCoeffs(0, &slope, &intercept);
        EXPECT_DOUBLE_EQ(slope, c.slope);
        EXPECT_DOUBLE_EQ(intercept, c.intercept);
    }

    // Index 1 has no segment on a two-vertex line, so both outputs keep their preset values.
    myLine line = LineOf({{0, 0}, {10, 10}});
    double slope = 7, intercept = 8;
    line.GetLineCoeffs(1, &slope, &intercept);
    EXPECT_EQ(slope, 7);
    EXPECT_EQ(intercept, 8);
}

TEST(myLine, VertexEditingKeepsOrderAndIgnoresOutOfRangeIndices) {
    myLine line = LineOf({{0, 0}, {10, 0}});
    line.InsertPoint(1, wxPoint(5, 5));
    // Index 3 equals the count, so this insert appends; the index given is the one the new vertex
    // takes.
    line.InsertPoint(3, wxPoint(20, 0));
    EXPECT_EQ(Vertices(line), (std::vector<wxPoint>{{0, 0}, {5, 5}, {10, 0}, {20, 0}}));
    EXPECT_EQ(line.IndexOf(wxPoint(10, 0)), 2);
    EXPECT_EQ(line.IndexOf(wxPoint(1, 1)), -1);

    // Indices -1 and 4 are outside the four vertices, so these four calls change nothing.
    line.SetPoint(-1, wxPoint(9, 9));
    line.SetPoint(4, wxPoint(9, 9));
    line.MovePoint(-1, 1, 1);
    line.MovePoint(4, 1, 1);
    line.SetPoint(0, wxPoint(-1, -1));
    line.MovePoint(1, 2, -3);
    // After (5, 5) is moved by (2, -3) to (7, 2), removing index 2 drops (10, 0).
    line.RemovePoint(2);
    EXPECT_EQ(Vertices(line), (std::vector<wxPoint>{{-1, -1}, {7, 2}, {20, 0}}));

    line.MoveAll(1, 1);
    EXPECT_EQ(Vertices(line), (std::vector<wxPoint>{{0, 0}, {8, 3}, {21, 1}}));
    line.ClearPoints();
    EXPECT_EQ(line.GetCount(), 0);
}
