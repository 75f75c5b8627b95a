/*
 * Tests for a rectangular layout node: which points hit it and its two-pixel border band, and how
 * a press, drag and release resize it. The resize moves the corner nearer the press along the axes
 * the flags allow, stops it at the opposite corner and carries attached link ends along. Each test
 * starts from a box from (10, 10) to (110, 60) and calls BeginResize, ResizeDrag and EndResize in
 * that order.
 */
#include <memory>

#include <gtest/gtest.h>

#include "framework/myLoLink.h"
#include "framework/myLoNodeRect.h"
#include "layoutHelpers.h"
#include "recordingView.h"

namespace {

using Log = std::vector<std::string>;

// Runs a whole resize: press at from, drag through every point of path, release.
void Resize(myLoNodeRect& node, wxPoint from, std::initializer_list<wxPoint> path,
            unsigned char flags) {
    // The log attached through Record is never read here; callers check only the resulting
    // corners.
    Log log;
    Record(node, "n", log);
    node.BeginResize(from, flags);
    for (const wxPoint& p : path)
        node.ResizeDrag(p);
    node.EndResize();
}

} // namespace

TEST(myLoNodeRect, HitTestReportsTheTwoPixelBandInsideTheEdges) {
    auto node = NewNode<myLoNodeRect>({10, 10}, {110, 60}, true);
    const struct {
        wxPoint p;
        bool hit, onBorder;
    } cases[] = {
        {{12, 35}, true, true},   {{13, 35}, true, false}, {{108, 35}, true, true},
        {{107, 35}, true, false}, {{60, 12}, true, true},  {{60, 58}, true, true},
        {{60, 35}, true, false},  {{9, 35}, false, false}, {{60, 61}, false, false},
    };
    for (const auto& c : cases) {
        // Starts onBorder at the opposite of the expected value, so a HitTest that leaves it
        // unwritten fails. The misses expect false, so HitTest must clear it on a miss too.
        bool onBorder = !c.onBorder;
        EXPECT_EQ(node->HitTest(c.p, &onBorder), c.hit) << c.p.x << "," << c.p.y;
        EXPECT_EQ(onBorder, c.onBorder) << c.p.x << "," << c.p.y;
    }

    // A copy keeps the geometry: (12, 35) lies 2 pixels inside the left edge and is still a border
    // hit.
    myLoNodeRect copy(*node);
    bool onBorder = false;
    EXPECT_TRUE(copy.HitTest({12, 35}, &onBorder));
    EXPECT_TRUE(onBorder);
}

TEST(myLoNodeRect, DragMovesTheNearerCornerAlongTheAllowedAxes) {
    const struct {
        const char* what;
        wxPoint from;
        std::initializer_list<wxPoint> path;
        unsigned char flags;
        wxPoint tl, br;
    } cases[] = {
        {"top-left grabbed", {12, 12}, {{2, 7}}, 255, {0, 5}, {110, 60}},
        {"a tie grabs bottom-right", {60, 35}, {{70, 45}}, 255, {10, 10}, {120, 70}},
        {"horizontal only", {100, 50}, {{120, 80}}, 12, {10, 10}, {130, 60}},
        {"vertical only", {100, 50}, {{120, 80}}, 3, {10, 10}, {110, 90}},
        {"steps accumulate",
         {100, 50},
         {{105, 55}, {110, 52}, {120, 60}},
         255,
         {10, 10},
         {130, 70}},
        {"half the x bits", {100, 50}, {{120, 80}}, 8 | 2 | 1, {10, 10}, {110, 90}},
    };
    // In the tie case the press at (60, 35) is the box centre, equally near both corners, and
    // bottom-right moves by (10, 10). With several steps the result is the whole move from the
    // press, (120, 60) - (100, 50) = (20, 10), added to bottom-right. With flags 8 | 2 | 1, x
    // stays at 110.
    for (const auto& c : cases) {
        auto node = NewNode<myLoNodeRect>({10, 10}, {110, 60}, true);
        Resize(*node, c.from, c.path, c.flags);
        EXPECT_EQ(node->GetTopLeft(), c.tl) << c.what;
        EXPECT_EQ(node->GetBottomRight(), c.br) << c.what;
    }
}

TEST(myLoNodeRect, CornerStopsAtTheOppositeOneAndFollowsThePointerBack) {
    auto node = NewNode<myLoNodeRect>({10, 10}, {110, 60}, true);
    Log log;
    Record(*node, "n", log);
    node->BeginResize({110, 60}, 255);
    // Dragging bottom-right to (-50, -20) would pass the top-left corner, so it stops there. That
    // leaves an empty box at (10, 10) which still hits.
    node->ResizeDrag({-50, -20});
    EXPECT_EQ(node->GetTopLeft(), wxPoint(10, 10));
    EXPECT_EQ(node->GetBottomRight(), wxPoint(10, 10));
    bool onBorder = false;
    EXPECT_TRUE(node->HitTest({10, 10}, &onBorder));

    // Back at (70, 40) the corner follows the pointer itself, not the stopped position plus the
    // later movement.
    node->ResizeDrag({70, 40});
    node->EndResize();
    EXPECT_EQ(node->GetBottomRight(), wxPoint(70, 40));

    node->BeginResize({12, 12}, 255);
    // Pressing at (12, 12) grabs top-left, which stops at the bottom-right (70, 40) left by the
    // last resize.
    node->ResizeDrag({200, 100});
    node->EndResize();
    EXPECT_EQ(node->GetTopLeft(), wxPoint(70, 40));
}

TEST(myLoNodeRect, AttachedLinksFollowTheResize) {
    auto a = NewNode<myLoNodeRect>({10, 10}, {110, 60}, true);
    auto b = NewNode<myLoNodeRect>({200, 10}, {300, 60}, true);
    myLoLink link(false);
    link.Connect(a.get(), b.get(), {60, 35}, {250, 35});
    Log log;
    Record(link, "link", log);
    // Flags 12 allow only horizontal moves: bottom-right goes from x 110 to 130, and the link's
    // start, on a's right side at (110, 35), moves with it.
    Resize(*a, {110, 60}, {{130, 60}}, 12);
    EXPECT_EQ(*link.GetPoint(0), wxPoint(130, 35));
}
