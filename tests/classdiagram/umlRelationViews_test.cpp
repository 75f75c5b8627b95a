/*
 * Draws each kind of relation between two fixed boxes onto the shared test image and checks
 * pixels. Every link runs along y = 80 from (50, 80) to (190, 80). The checks cover line colour by
 * mode, heads and diamonds, where labels land, opaque label backgrounds, and outlines that invert
 * the image and undo themselves when drawn again. Label positions come from the link view's own
 * GetStartLabelPos, GetEndLabelPos and GetMiddleLabelPos. ExpectLabelsExactlyIn then requires ink
 * inside each expected box and nothing outside the boxes, the line and the heads.
 */
#include "classdiagram/umlRelationViews.h"

#include <vector>

#include <gtest/gtest.h>

#include "cdViewTest.h"
#include "classdiagram/umlRelations.h"

namespace {

const wxColour kBlue(0, 0, 255);
const wxColour kGreen(0, 128, 0);
const wxColour kOrange(200, 100, 0);

// A pixel rectangle with its top-left corner at at.
struct Box {
    wxPoint at;
    int width, height;
    // Expanded by the same amount on every side, so it grows by 2 * by in each dimension.
    Box Grown(int by) const {
        return {wxPoint(at.x - by, at.y - by), width + 2 * by, height + 2 * by};
    }
    // Half-open: the right and bottom edges, at.x + width and at.y + height, fall outside.
    bool Contains(int x, int y) const {
        return x >= at.x && x < at.x + width && y >= at.y && y < at.y + height;
    }
};

// Two boxes side by side; every link runs straight from (50, 80) to (190, 80).
class umlRelationViewsTest : public CdViewTest {
protected:
    // Start box (10, 60)-(50, 100) and end box (190, 60)-(230, 100); the connection points used
    // below are the middles of the facing sides.
    umlRelationViewsTest() : start(false), end(false) {
        start.SetRect(wxPoint(10, 60), wxPoint(50, 100));
        end.SetRect(wxPoint(190, 60), wxPoint(230, 100));
    }

    // The drag points (30, 80) and (210, 80) lie inside the boxes; the link then meets the boxes
    // at their facing sides, at (50, 80) and (190, 80).
    void Connect(umlModelLink& link) {
        link.Connect(&start, &end, wxPoint(30, 80), wxPoint(210, 80));
        link.SetLinksFollow(false); // the boxes have no views to redraw
        link.CreateView();
    }

    // Any colour other than white counts as drawn, so these helpers assume the image was filled
    // white.
    static bool Marked(const wxImage& image, int x, int y) { return At(image, x, y) != *wxWHITE; }

    // Whether anything is drawn in rows y0..y1 at column x.
    static bool MarkedInColumn(const wxImage& image, int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            if (Marked(image, x, y))
                return true;
        return false;
    }

    Box LabelAtStart(umlObjLinkView& view, const std::string& text, bool centred, bool otherSide,
                     int along) {
        const int h = umlLineHeight(false, false);
        const int w = umlTextWidth(text, false, false, false);
        // The final argument is passed as 2 in every call; along is the offset the test expects
        // for that end.
        return {view.GetStartLabelPos(h, w, centred, otherSide, along, 2), w, h};
    }

    Box LabelAtEnd(umlObjLinkView& view, const std::string& text, bool otherSide, int along) {
        const int h = umlLineHeight(false, false);
        const int w = umlTextWidth(text, false, false, false);
        return {view.GetEndLabelPos(h, w, false, otherSide, along, 2), w, h};
    }

    Box LabelInMiddle(umlObjLinkView& view, const std::string& text, bool otherSide) {
        const int h = umlLineHeight(false, false);
        const int w = umlTextWidth(text, false, false, false);
        return {view.GetMiddleLabelPos(h, w, false, otherSide, 2), w, h};
    }

    // Every label shows inside its own box, and nothing but the line and the heads lies
    // outside the boxes (give or take the pixel a glyph may overhang).
    void ExpectLabelsExactlyIn(const wxImage& image, const std::vector<Box>& boxes) {
        // First half: each expected box must hold at least one non-white pixel.
        for (const Box& box : boxes) {
            bool inked = false;
            for (int y = box.at.y; y < box.at.y + box.height && !inked; ++y)
                for (int x = box.at.x; x < box.at.x + box.width && !inked; ++x)
                    inked = Marked(image, x, y);
            EXPECT_TRUE(inked) << "nothing drawn at " << box.at.x << "," << box.at.y;
        }
        // Second half: stops at the first stray pixel, so one mistake reports one failure instead
        // of thousands.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // The line at y = 80 runs from x 50 to 190, and heads reach 5 pixels either side
                // of it, giving rows 75..85. A 2-pixel margin is added around that band.
                const bool lineOrHead = y >= 73 && y <= 87 && x >= 48 && x <= 192;
                bool inBox = false;
                for (const Box& box : boxes)
                    inBox = inBox || box.Grown(2).Contains(x, y);
                if (!lineOrHead && !inBox && Marked(image, x, y)) {
                    ADD_FAILURE() << "stray pixel at " << x << "," << y;
                    return;
                }
            }
    }

    myLoNode start, end;
};

} // namespace

// Each row gives the four corners for a diamond 18 long and 10 wide: the near side corner, the
// tip, the far side corner, then the far point. For the tip (100, 50) seen from (200, 50), the
// side corners lie 9 along at y 50 +/- 5 and the far point lies 18 along at (118, 50). On the
// diagonal, 9 along is about (106.4, 106.4). Offset by about 3.5 each way across, that rounds to
// (103, 110) and (110, 103), and 18 along rounds to (113, 113).
TEST(umlDiamondCorners, InDrawingOrder) {
    const struct {
        wxPoint tip, from;
        wxPoint corners[4];
    } table[] = {
        {{100, 50}, {200, 50}, {{109, 55}, {100, 50}, {109, 45}, {118, 50}}},
        {{100, 50}, {0, 50}, {{91, 45}, {100, 50}, {91, 55}, {82, 50}}},
        {{50, 100}, {50, 200}, {{45, 109}, {50, 100}, {55, 109}, {50, 118}}},
        {{50, 100}, {50, 0}, {{45, 91}, {50, 100}, {55, 91}, {50, 82}}},
        {{100, 100}, {200, 200}, {{103, 110}, {100, 100}, {110, 103}, {113, 113}}},
    };
    for (const auto& row : table) {
        const auto corners = umlDiamondCorners(row.from, row.tip, 18, 5);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(corners[i], row.corners[i])
                << "tip " << row.tip.x << "," << row.tip.y << " corner " << i;
    }
}

// Each row calls a different drawing entry point through a member pointer; the pixel at (120, 80)
// lies on the line, well away from the heads and labels.
TEST_F(umlRelationViewsTest, LinePenFollowsModeSelectionAndColours) {
    const struct {
        void (myDrawable::*draw)();
        bool selected;
        bool colours;
        wxColour line;
    } table[] = {
        {&myDrawable::Draw, true, true, *wxRED},
        {&myDrawable::DrawForPaint, false, true, kGreen},
        {&myDrawable::DrawForExport, true, true, kGreen},
        {&myDrawable::DrawPlain, true, false, *wxBLACK},
        {&myDrawable::Erase, false, true, *wxWHITE},
    };
    for (const auto& row : table) {
        // A grey fill makes even a white line in Erase mode distinguishable from an untouched
        // pixel.
        Fill(*wxLIGHT_GREY);
        umlGen gen;
        Connect(gen);
        gen.SetForegroundColour(myColor(0, 128, 0));
        gen.Select(row.selected);
        gUseColors = row.colours;
        (gen.*row.draw)();
        EXPECT_EQ(At(Picture(), 120, 80), row.line) << row.selected << row.colours;
    }
}

// The triangle head sits at the superclass end.
TEST_F(umlRelationViewsTest, GeneralizationHeadIsHollowAtTheSuperclass) {
    for (bool colours : {true, false}) {
        Fill(*wxWHITE);
        umlGen gen;
        Connect(gen);
        gen.SetBackgroundColour(myColor(0, 0, 255));
        gUseColors = colours;
        gen.DrawForExport();
        const wxImage image = Picture();
        // (180, 84) lies inside the triangle, which is filled with the link's background colour
        // when colours are on and white otherwise.
        EXPECT_EQ(At(image, 180, 84), colours ? kBlue : *wxWHITE);
        // (174, 74) is on the outline of the triangle's base.
        EXPECT_EQ(At(image, 174, 74), *wxBLACK); // the base of the triangle
        EXPECT_EQ(At(image, 120, 80), *wxBLACK);
        // The subclass end at x 58 gets no head.
        EXPECT_FALSE(MarkedInColumn(image, 58, 73, 78)); // nothing at the subclass
    }
}

TEST_F(umlRelationViewsTest, DependencyIsDashedWithASolidHead) {
    umlDep dep;
    Connect(dep);
    dep.DrawForExport();
    const wxImage image = Picture();
    // Counting pixels along the shaft, well clear of both heads: a dashed line must show plenty of
    // both ink and gaps.
    int inked = 0, gaps = 0;
    for (int x = 60; x < 170; ++x)
        (Marked(image, x, 80) ? inked : gaps)++;
    EXPECT_GT(inked, 20);
    EXPECT_GT(gaps, 20);
    // The wings run from (178, 75) and (178, 85) to the tip at (190, 80), without a break.
    for (int x = 179; x < 190; ++x) {
        // Each wing rises 5 over 12 pixels. At x = 184 the rise is 6 * 5 / 12 = 2 in integer
        // division, so ink is looked for in rows 76..78 and 82..84, one pixel either side of the
        // ideal row.
        const int rise = (x - 178) * 5 / 12;
        EXPECT_TRUE(MarkedInColumn(image, x, 74 + rise, 76 + rise)) << x;
        EXPECT_TRUE(MarkedInColumn(image, x, 84 - rise, 86 - rise)) << x;
    }
}

// navigableA puts the head at the end box, around x 184, and navigableB puts it at the start box,
// around x 56. Each column is checked above the line, in rows 75..78.
TEST_F(umlRelationViewsTest, AssociationHeadsFollowNavigability) {
    const struct {
        bool navigableA, navigableB;
        bool headAtEnd, headAtStart;
    } table[] = {
        {true, false, true, false},
        {false, false, false, false},
        {false, true, false, true},
        {true, true, true, true},
    };
    for (const auto& row : table) {
        Fill(*wxWHITE);
        umlAss ass;
        ass.navigableA = row.navigableA;
        ass.navigableB = row.navigableB;
        Connect(ass);
        ass.DrawForExport();
        const wxImage image = Picture();
        // Rows 75..78 miss the line at y 80, so only a head can mark them.
        EXPECT_EQ(MarkedInColumn(image, 184, 75, 78), row.headAtEnd) << row.navigableA;
        EXPECT_EQ(MarkedInColumn(image, 56, 75, 78), row.headAtStart) << row.navigableB;
    }
}

// The diamond is at the start, where the link leaves the whole. A plain aggregation is filled
// white. A composition is filled black, or red when selected and drawn with Draw; Export ignores
// selection.
TEST_F(umlRelationViewsTest, AggregationDiamondAtTheWhole) {
    const struct {
        bool composition;
        bool selected;
        void (myDrawable::*draw)();
        wxColour fill;
    } table[] = {
        {false, false, &myDrawable::DrawForExport, *wxWHITE},
        {false, true, &myDrawable::Draw, *wxWHITE},
        {true, false, &myDrawable::Draw, *wxBLACK},
        {true, true, &myDrawable::Draw, *wxRED},
        {true, true, &myDrawable::DrawForExport, *wxBLACK},
    };
    for (const auto& row : table) {
        Fill(*wxWHITE);
        umlAgg agg;
        agg.composition = row.composition;
        Connect(agg);
        agg.Select(row.selected);
        (agg.*row.draw)();
        const wxImage image = Picture();
        // Corners (59, 85), (50, 80), (59, 75), (68, 80): the line runs under the centre.
        EXPECT_EQ(At(image, 59, 80), row.fill) << row.composition << row.selected;
        EXPECT_EQ(At(image, 62, 81), row.fill);
        // On the upper edge of the diamond, so some outline is drawn in every row.
        EXPECT_NE(At(image, 59, 76), *wxWHITE);
        EXPECT_FALSE(MarkedInColumn(image, 180, 74, 78)); // no head at the part
    }
}

// Start labels use an along offset of 2. End labels use 5, clearing the head that navigableA puts
// at the end; a flag of true sets a label on the opposite side of the line from its partner.
TEST_F(umlRelationViewsTest, AssociationLabelsStandAtTheirEnds) {
    umlAss ass; // navigable at A: a head at the end, so the end labels stand further off
    ass.roleA.clear();
    ass.derivedA = true;
    ass.multA = "1";
    ass.roleB = "items";
    ass.multB = "0..*";
    Connect(ass);
    // The boxes are computed before drawing; the picture must then match them exactly.
    auto& view = dynamic_cast<umlObjLinkView&>(*ass.GetView());
    const std::vector<Box> boxes = {
        LabelAtStart(view, "/", false, false, 2),
        LabelAtStart(view, "1", false, true, 2),
        LabelAtEnd(view, "items", false, 5),
        LabelAtEnd(view, "0..*", true, 5),
    };
    ass.DrawForExport();
    ExpectLabelsExactlyIn(Picture(), boxes);
}

TEST_F(umlRelationViewsTest, DependencyAndAggregationLabels) {
    umlDep dep;
    dep.label = "calls";
    dep.stereotype = "uses";
    Connect(dep);
    auto& depView = dynamic_cast<umlObjLinkView&>(*dep.GetView());
    // The dependency's label is centred at the start, and its stereotype appears as <<uses>> in
    // the middle.
    const std::vector<Box> depBoxes = {LabelAtStart(depView, "calls", true, false, 2),
                                       LabelInMiddle(depView, "<<uses>>", false)};
    dep.DrawForExport();
    ExpectLabelsExactlyIn(Picture(), depBoxes);

    // Cleared so the dependency's pixels cannot count for the aggregation's boxes.
    Fill(*wxWHITE);
    umlAgg agg;
    agg.roleA = "whole";
    agg.multB = "*";
    agg.constraint = "ordered";
    Connect(agg);
    auto& aggView = dynamic_cast<umlObjLinkView&>(*agg.GetView());
    // The role at the whole end uses an along offset of 6 to clear the diamond. The constraint
    // shows as {ordered} in the middle, on the other side of the line from the stereotype's
    // position.
    const std::vector<Box> aggBoxes = {LabelAtStart(aggView, "whole", false, false, 6),
                                       LabelAtEnd(aggView, "*", true, 2),
                                       LabelInMiddle(aggView, "{ordered}", true)};
    agg.DrawForExport();
    ExpectLabelsExactlyIn(Picture(), aggBoxes);
}

TEST_F(umlRelationViewsTest, LinkLabelsHideWhatLiesUnderThem) {
    // An orange fill shows whether the label's box was painted over.
    Fill(kOrange);
    umlGen gen;
    gen.stereotype = "extends";
    Connect(gen);
    auto& view = dynamic_cast<umlObjLinkView&>(*gen.GetView());
    const Box box = LabelInMiddle(view, "<<extends>>", false);
    gen.DrawForExport();
    const wxImage image = Picture();
    int white = 0;
    for (int y = box.at.y; y < box.at.y + box.height; ++y)
        for (int x = box.at.x; x < box.at.x + box.width; ++x)
            white += At(image, x, y) == *wxWHITE;
    // More than half the label box is white: the opaque text background covered the orange, while
    // the glyphs took the rest.
    EXPECT_GT(white, box.width * box.height / 2);
}

// The rubber band of a move: the line alone, inverted, gone again when drawn a second time.
TEST_F(umlRelationViewsTest, OutlinesInvertAndDrawnTwiceLeaveNoTrace) {
    // The image before any outline, for the byte comparison after the second pass.
    Fill(kOrange);
    const wxImage before = Picture();
    for (umlModelLink* link :
         std::vector<umlModelLink*>{new umlGen, new umlDep, new umlAss, new umlAgg}) {
        // The vector holds raw pointers; taking ownership here frees each link when its pass ends.
        std::unique_ptr<umlModelLink> owned(link);
        link->stereotype = "label";
        Connect(*link);
        link->DrawOutline();
        const wxImage once = Picture();
        int inverted = 0, other = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const wxColour c = At(once, x, y);
                // Inverting orange (200, 100, 0) gives (255 - 200, 255 - 100, 255 - 0) = (55, 155,
                // 255).
                if (c == wxColour(55, 155, 255))
                    ++inverted;
                else if (c != kOrange)
                    ++other;
            }
        EXPECT_GT(inverted, 40) << link->type;
        EXPECT_EQ(other, 0) << link->type;
        // Pixels where a head or a label would be drawn stay orange: an outline draws the line
        // alone.
        EXPECT_EQ(At(once, 184, 77), kOrange); // no heads,
        EXPECT_EQ(At(once, 120, 70), kOrange); // no labels
        link->DrawOutline();
        const wxImage twice = Picture();
        // Inverting twice restores every pixel, so the RGB data, 3 bytes per pixel, must equal the
        // image from before the outline.
        ASSERT_EQ(0, memcmp(before.GetData(), twice.GetData(), kWidth * kHeight * 3)) << link->type;
    }
    // A normal draw after the outlines still paints black, so the outline's drawing state was not
    // left behind on the DC.
    umlGen gen;
    Connect(gen);
    gen.DrawForExport();
    EXPECT_EQ(At(Picture(), 120, 80), *wxBLACK);
}
