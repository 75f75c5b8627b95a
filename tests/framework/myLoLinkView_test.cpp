/*
 * Tests myLoLinkView with RecordingLinkView, which overrides the two drawing hooks so DrawArrow
 * and DrawShape can be checked as lists of segments and head points, printed by Describe for
 * readable failures. The arrow cases pin down each head style at 10 back and 6 wide. The DrawShape
 * cases show one segment per pair of vertices and no heads in outline mode. The label cases place
 * start, end and middle labels around the link's vertices and its end node, and the last test
 * paints a real link through gCurrentDC and checks pixels.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include "framework/myLoLinkView.h"
#include "support/testDiagram.h"

namespace {

// Records what the link view asks its concrete drawing hooks to draw.
class RecordingLinkView : public testLinkView {
public:
    using testLinkView::testLinkView;
    void DrawSegment(const wxPoint& a, const wxPoint& b) override { calls.push_back({a, b}); }
    // Each head is kept as its own point list in the order passed; for the triangle styles the
    // middle point is the tip.
    void DrawArrowHead(int count, const wxPoint* points) override {
        heads.emplace_back(points, points + count);
    }

    std::vector<std::vector<wxPoint>> calls;
    std::vector<std::vector<wxPoint>> heads;
};

struct LinkFixture {
    LinkFixture(std::initializer_list<wxPoint> vertices) {
        for (const wxPoint& p : vertices)
            link.AddPoint(p);
    }
    testLink link;
    // view is declared after link, so link is already built when the view takes its address.
    RecordingLinkView view{&link};
};

struct ArrowCase {
    wxPoint from, tip;
    int style;
    std::vector<std::vector<wxPoint>> heads;
    std::vector<std::vector<wxPoint>> segments;
};

// Each shape prints as [(x,y)...], so a mismatch shows every point in the failure message.
std::string Describe(const std::vector<std::vector<wxPoint>>& shapes) {
    std::string text;
    for (const auto& shape : shapes) {
        text += "[";
        for (const wxPoint& p : shape)
            text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
        text += "]";
    }
    return text;
}

} // namespace

TEST(myLoLinkView, ArrowHeadsOfEveryStyle) {
    const wxPoint o(0, 0), e(100, 0);
    // Along (0, 0)-(100, 0) the head base centre is (90, 0), 10 back from the tip, with wings 6 to
    // either side at (90, -6) and (90, 6). The styles differ only in which of these points they
    // join, and whether they join them as a head or as segments.
    const std::vector<ArrowCase> cases = {
        {o, e, 1, {{{90, -6}, e, {90, 6}}}, {}},
        {o, e, 2, {}, {{{90, -6}, e}, {{90, 6}, e}}},
        {o, e, 3, {{{90, -6}, e, {90, 0}}}, {}},
        {o, e, 4, {{{90, 6}, e, {90, 0}}}, {}},
        {o, e, 5, {}, {{{90, -6}, e}}},
        {o, e, 6, {}, {{{90, 6}, e}}},
        {o, e, 7, {}, {}},
        // Diagonal: the base lies 10 back along the line, rounded half up.
        {o, {10, 10}, 1, {{{7, -1}, {10, 10}, {-1, 7}}}, {}},
        // Vertical: the first wing is always the one with the smaller x.
        {o, {0, 10}, 1, {{{-6, 0}, {0, 10}, {6, 0}}}, {}},
        {{0, 10}, o, 3, {{{-6, 10}, o, {0, 10}}}, {}},
    };
    for (const ArrowCase& c : cases) {
        LinkFixture f{c.from, c.tip};
        // Both end flags are off yet DrawArrow still draws; the flags matter to DrawShape, where
        // (1, true, true) below gives a head at each end.
        f.view.SetArrows(c.style, false, false);
        f.view.DrawArrow(c.from, c.tip);
        EXPECT_EQ(Describe(f.view.heads), Describe(c.heads)) << "style " << c.style;
        EXPECT_EQ(Describe(f.view.calls), Describe(c.segments)) << "style " << c.style;
    }
}

TEST(myLoLinkView, DrawsSegmentsThenHeadsButNoHeadsInOutline) {
    LinkFixture f{{0, 0}, {50, 0}, {50, 40}};
    f.view.SetArrows(1, true, true);
    f.view.DrawShape();
    // One segment per consecutive pair of vertices, in order.
    EXPECT_EQ(Describe(f.view.calls), "[(0,0)(50,0)][(50,0)(50,40)]");
    ASSERT_EQ(f.view.heads.size(), 2u);
    // The middle point of each head is its tip: the first vertex for the start head and the last
    // for the end head.
    EXPECT_EQ(f.view.heads[0][1], wxPoint(0, 0));
    EXPECT_EQ(f.view.heads[1][1], wxPoint(50, 40));

    f.view.calls.clear();
    f.view.heads.clear();
    f.view.SetMode(myModeOutline);
    f.view.DrawShape();
    EXPECT_EQ(f.view.calls.size(), 2u);
    EXPECT_TRUE(f.view.heads.empty());
}

TEST(myLoLinkView, NothingToDrawOrPlaceOnADegenerateLink) {
    LinkFixture f{{5, 5}};
    f.view.SetArrows(1, true, true);
    f.view.DrawShape();
    EXPECT_TRUE(f.view.calls.empty());
    EXPECT_TRUE(f.view.heads.empty());
    // With one vertex there is no segment, and (0, 0) stands for no position.
    EXPECT_EQ(f.view.GetMiddleLabelPos(10, 20, false, false, 4), wxPoint(0, 0));
    EXPECT_EQ(f.view.GetStartLabelPos(10, 20, false, false, 4, 2), wxPoint(0, 0));
}

namespace {

struct EndLabelCase {
    const char* what;
    std::vector<wxPoint> vertices; // the node is (100, 100)-(200, 160) at both ends
    bool atStart, centred, otherSide;
    wxPoint expected;
};

} // namespace

TEST(myLoLinkView, EndLabelsSitAwayFromTheNeighbourVertex) {
    // height 10, width 20, along 4, away 2
    const std::vector<EndLabelCase> cases = {
        {"left side, next above: below", {{100, 130}, {50, 80}}, true, false, false, {78, 134}},
        {"left side, next above, other side", {{100, 130}, {50, 80}}, true, false, true, {78, 116}},
        {"right side, level: start above",
         {{200, 130}, {250, 130}},
         true,
         false,
         false,
         {202, 116}},
        {"right side, level: end below", {{250, 130}, {200, 130}}, false, false, false, {202, 134}},
        {"top, previous to the left: right of it",
         {{50, 50}, {150, 100}},
         false,
         false,
         false,
         {154, 88}},
        {"top, previous to the left, other side",
         {{50, 50}, {150, 100}},
         false,
         false,
         true,
         {118, 88}},
        {"top, straight above: start goes left",
         {{150, 100}, {150, 50}},
         true,
         false,
         false,
         {126, 88}},
        {"top centred, other side", {{150, 100}, {150, 50}}, true, true, true, {140, 78}},
        {"bottom centred", {{150, 160}, {150, 200}}, true, true, false, {140, 162}},
        {"bottom centred, other side", {{150, 160}, {150, 200}}, true, true, true, {140, 172}},
        {"inside the node: nowhere", {{150, 130}, {300, 130}}, true, false, false, {0, 0}},
    };
    for (const EndLabelCase& c : cases) {
        testNode node, far;
        node.SetRect({100, 100}, {200, 160});
        far.SetRect({0, 0}, {10, 10});
        testLink link;
        // Joined for its ends only; the vertices are the case's.
        link.Connect(c.atStart ? &node : &far, c.atStart ? &far : &node, {150, 130}, {5, 5});
        // ClearPoints drops the crossing points Connect computed while the node links stay, so the
        // case's vertices decide the label.
        link.ClearPoints();
        for (const wxPoint& p : c.vertices)
            link.AddPoint(p);
        RecordingLinkView view(&link);
        // For the level start on the right side, the label's top-left is (200 + 2, 130 - 4 - 10) =
        // (202, 116): 2 out from the side, and the along gap plus the height above the end point.
        // The matching end case goes 4 below instead, to y 134.
        const wxPoint at = c.atStart ? view.GetStartLabelPos(10, 20, c.centred, c.otherSide, 4, 2)
                                     : view.GetEndLabelPos(10, 20, c.centred, c.otherSide, 4, 2);
        EXPECT_EQ(at, c.expected) << c.what;
    }
}

TEST(myLoLinkView, MiddleLabels) {
    struct Case {
        const char* what;
        std::vector<wxPoint> vertices;
        bool centred, otherSide;
        wxPoint expected;
    };
    // height 10, width 20, gap 3
    const std::vector<Case> cases = {
        {"two vertices: midpoint, above", {{0, 0}, {100, 0}}, false, false, {40, -13}},
        {"two vertices, other side: below", {{0, 0}, {100, 0}}, false, true, {40, 3}},
        {"rising: below", {{0, 0}, {100, -20}}, false, false, {40, -7}},
        {"odd count: middle vertex, steep to the right",
         {{0, 0}, {50, 50}, {60, 150}},
         false,
         false,
         {27, 45}},
        {"steep, other side", {{0, 0}, {50, 50}, {60, 150}}, false, true, {59, 45}},
        {"steep to the left", {{0, 0}, {50, 50}, {40, 150}}, false, false, {53, 45}},
        {"centred", {{0, 0}, {50, 50}, {60, 150}}, true, false, {40, 37}},
    };
    for (const Case& c : cases) {
        testLink link;
        for (const wxPoint& p : c.vertices)
            link.AddPoint(p);
        RecordingLinkView view(&link);
        // Two vertices use the midpoint (50, 0): x is 50 minus half the width, 40, and y is 0 - 3
        // - 10 above or 0 + 3 on the other side. Centred on the odd case gives (50 - 10, 50 - 3 -
        // 10) = (40, 37).
        EXPECT_EQ(view.GetMiddleLabelPos(10, 20, c.centred, c.otherSide, 3), c.expected) << c.what;
    }
}

namespace {

bool IsDark(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) < 128;
}

} // namespace

TEST(myLoLinkView, PaintsSegmentsAndFilledHeadsOnTheCurrentDc) {
    wxBitmap bitmap(120, 60, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    testLink link;
    link.AddPoint({10, 30});
    link.AddPoint({110, 30});
    link.CreateView();
    static_cast<testLinkView*>(link.GetView())->SetArrows(1, false, true);
    // The link draws on gCurrentDC, so the global points at the memory DC for both draws and is
    // restored afterwards.
    wxDC* previous = gCurrentDC;
    gCurrentDC = &dc;
    link.DrawOutline();
    dc.SelectObject(wxNullBitmap);
    wxImage outline = bitmap.ConvertToImage();

    dc.SelectObject(bitmap);
    dc.Clear();
    link.DrawForPaint();
    gCurrentDC = previous;
    dc.SelectObject(wxNullBitmap);
    wxImage painted = bitmap.ConvertToImage();

    // IsDark reads only red, which is 255 on the white background and low on black lines. (102,
    // 27) lies within the head triangle, whose base spans y 24 to 36 at x 100.
    EXPECT_TRUE(IsDark(painted, 50, 30));
    EXPECT_FALSE(IsDark(painted, 50, 20));
    EXPECT_TRUE(IsDark(painted, 102, 27)) << "inside the head, off the line";
    EXPECT_FALSE(IsDark(painted, 98, 20)) << "beyond the wing";
    EXPECT_TRUE(IsDark(outline, 50, 30));
    EXPECT_FALSE(IsDark(outline, 102, 27)) << "an outline has no heads";
}
