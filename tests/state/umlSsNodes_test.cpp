/*
 * Tests the state-diagram nodes: where new start points, end points and states land around a
 * click, how a state fits its box to its name and activities, the layout of its XML record, and
 * how the legacy text record is read. The view tests draw one element at a time onto a cleared
 * test canvas and sample single pixels or areas. Fitting runs through RecalcSize, and the expected
 * sizes use the same umlSsLineHeight and umlSsTextWidth measures, so they hold whatever the font
 * size is.
 */
#include <memory>
#include <sstream>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "framework/layoutHelpers.h"
#include "stateTestSupport.h"

namespace {

// The canvas is declared first so it outlives the document and its views.
class umlSsNodesTest : public ::testing::Test {
protected:
    SsCanvas canvas;
    umlDiagState doc;

    // The state's size after fitting it to its texts.
    wxSize Fitted(const std::string& name, const std::string& activities) {
        umlSsState* state = doc.AddState(wxPoint(100, 100));
        state->stateName = name;
        state->activities = activities;
        state->RecalcSize();
        EXPECT_EQ(state->GetTopLeft(), wxPoint(55, 85)) << "the top-left corner stays";
        return wxSize(state->GetBottomRight().x - state->GetTopLeft().x,
                      state->GetBottomRight().y - state->GetTopLeft().y);
    }

    int LineHeight() { return umlSsLineHeight(true, false); }
    int Width(const std::string& text) { return umlSsTextWidth(text, true, false); }
};

// A start point is 20 across, an end point 30 and a state 90 by 30, each centred on the click. For
// example, the state's left edge is 100 - 45 = 55 and its top is 100 - 15 = 85.
TEST_F(umlSsNodesTest, NewNodesAreCentredOnTheClick) {
    const wxPoint at(100, 100);
    const struct {
        myLoNode* node;
        wxPoint topLeft, bottomRight;
    } rows[] = {
        {doc.AddStart(at), {90, 90}, {110, 110}},
        {doc.AddEnd(at), {85, 85}, {115, 115}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.node->GetTopLeft(), row.topLeft);
        EXPECT_EQ(row.node->GetBottomRight(), row.bottomRight);
    }
    umlSsState placed;
    placed.PlaceAt(at);
    EXPECT_EQ(placed.GetTopLeft(), wxPoint(55, 85));
    EXPECT_EQ(placed.GetBottomRight(), wxPoint(145, 115));
    EXPECT_EQ(placed.stateName, "State Name");
    EXPECT_EQ(placed.activities, "");
    EXPECT_EQ(*placed.GetBackgroundColour(), myColor(128, 255, 128));
}

// Width is the larger of 90 and the widest line, plus 10. A name alone gives a height of max(30,
// lh + 10). Each activity line adds lh, and a separator adds 10 more: with lh = 15, two activity
// lines give max(30, 55) + 10 = 65.
TEST_F(umlSsNodesTest, AStateFitsItsNameAndActivities) {
    const int lh = LineHeight();
    ASSERT_GT(lh, 5);
    const std::string wide(40, 'W');
    ASSERT_GT(Width(wide), 90);
    EXPECT_EQ(Fitted("State Name", ""),
              wxSize(std::max(90, Width("State Name")) + 10, std::max(30, lh + 10)));
    // An empty name still gets the 90-pixel floor plus the 10 margin.
    EXPECT_EQ(Fitted("", ""), wxSize(100, std::max(30, lh + 10)));
    EXPECT_EQ(Fitted(wide, ""), wxSize(Width(wide) + 10, std::max(30, lh + 10)));
    // Two lines, and one line ending in a line feed, count two lines.
    const int twoLines = std::max(30, 3 * lh + 10) + 10;
    EXPECT_EQ(Fitted("S", "entry / a\ndo / b").y, twoLines);
    // A trailing line feed counts as a line of its own.
    EXPECT_EQ(Fitted("S", "entry / a\n").y, twoLines);
    EXPECT_EQ(Fitted("S", "x").y, std::max(30, 2 * lh + 10) + 10);
    // The widest activity line sets the width even when the name is short.
    EXPECT_EQ(Fitted("S", "a\n" + wide).x, Width(wide) + 10);
}

// A state that was never added to a document has no view, and RecalcSize then keeps the 90 by 30
// box from PlaceAt however many lines it holds.
TEST_F(umlSsNodesTest, AStateWithoutViewKeepsItsSize) {
    umlSsState state;
    state.PlaceAt(wxPoint(100, 100));
    state.activities = "a\nb\nc";
    state.RecalcSize();
    EXPECT_EQ(state.GetBottomRight(), wxPoint(145, 115));
}

// Serialises the element into a fresh <element> node and prints it, so offsets can be checked
// against the printed text.
std::string Record(myDrawable& element) {
    TiXmlElement record("element");
    element.SaveXml(&record);
    return Print(record);
}

TEST(umlSsNodesXml, RecordsHoldTheirChildrenInOrder) {
    umlSsStart start;
    start.SetRect(wxPoint(90, 30), wxPoint(110, 50));
    const std::string startRecord = Record(start);
    // Offset 9 is just past the nine characters of "<element>", so the type must be the first
    // child and the background colour must follow it.
    EXPECT_EQ(startRecord.find("<type>UMLSSSTART</type><bgrColor"), 9u) << startRecord;
    EXPECT_NE(startRecord.find("<links num=\"0\" /></element>"), std::string::npos)
        << "nothing after the node part";

    umlSsState state;
    // The empty name is written as an empty element, and the line feed in the activities is
    // written as a character reference.
    state.stateName = "";
    state.activities = "entry / open\ndo / work";
    const std::string stateRecord = Record(state);
    EXPECT_EQ(stateRecord.find("<type>UMLSSSTATE</type>"), 9u);
    EXPECT_NE(stateRecord.find("<stateName /><activities>entry / open&#x0A;do / work"),
              std::string::npos)
        << stateRecord;

    // An empty name is written empty and reads back as the default.
    TiXmlElement record("element");
    state.SaveXml(&record);
    umlSsState loaded;
    loaded.LoadXml(&record);
    EXPECT_EQ(loaded.stateName, "State Name");
    EXPECT_EQ(loaded.activities, "entry / open\ndo / work");
}

// After the common node lines, a state's record has a StateName line, then ActivitiesLen giving a
// character count, then Activities: followed by that many characters. For example, "a\nb\nc d" is
// exactly 7. rest is the next word left in the stream, which shows where reading stopped: a
// negative or unreadable length reads no text, a length past the data stops at its end, and a NUL
// stops the text and stays unread. Without a StateName line the state keeps its default name.
TEST(umlSsNodesLegacy, AStatesRecordReadsNameAndActivityBlock) {
    struct Case {
        const char* name;
        std::string text;
        const char* stateName;
        const char* activities;
        std::string rest;
    };
    const std::string node = "Background 128 255 128\nForeground 0 0 0\nObjId: 4\n"
                             "TopLft 10 20\nBotRgt 110 60\nLinkCount: 0\n";
    const Case cases[] = {
        {"two lines", node + "StateName: Idle\nActivitiesLen: 7\nActivities: a\nb\nc d\nNEXT",
         "Idle", "a\nb\nc d", "NEXT"},
        {"negative length", node + "StateName: Idle\nActivitiesLen: -3\nActivities: \nNEXT", "Idle",
         "", "NEXT"},
        {"unreadable length", node + "StateName: Idle\nActivitiesLen: xx\nActivities: \nNEXT",
         "Idle", "", ":"}, // the skip after an unreadable length stays exact
        {"length beyond the data", node + "StateName: S\nActivitiesLen: 2000000000\nActivities: ab",
         "S", "ab", ""},
        {"NUL ends the text",
         node + "StateName: S\nActivitiesLen: 5\nActivities: ab" + std::string(1, '\0') + "cd", "S",
         "ab", std::string("\0cd", 3)},
        {"no name line", node, "State Name", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.text);
        umlSsState state;
        state.LoadText(in);
        EXPECT_EQ(state.GetTopLeft(), wxPoint(10, 20));
        EXPECT_EQ(state.GetBottomRight(), wxPoint(110, 60));
        EXPECT_EQ(state.stateName, c.stateName);
        EXPECT_EQ(state.activities, c.activities);
        // Whatever LoadText left unread.
        std::string rest;
        in >> rest;
        EXPECT_EQ(rest, c.rest);
    }
}

class umlSsNodeViewsTest : public umlSsNodesTest {
protected:
    // The canvas is cleared first so the image holds only this element's pixels.
    wxImage Drawn(myDrawable* element, void (myDrawable::*draw)()) {
        canvas.Clear();
        (element->*draw)();
        return canvas.Image();
    }
};

// The start point is drawn at x 50 and the end point at x 150, so each check picks its element's
// centre by adding 100 for the end point.
TEST_F(umlSsNodeViewsTest, PointsAreFilledBlackRedWhenSelectedAndBlackInPictures) {
    umlSsStart* start = doc.AddStart(wxPoint(50, 50));
    umlSsEnd* end = doc.AddEnd(wxPoint(150, 50));
    start->SetBackgroundColour(myColor(0, 255, 0));
    end->SetBackgroundColour(myColor(0, 255, 0));
    const wxPoint ring(end->GetTopLeft().x + 5, 50); // inside the ring, outside the inner disc
    for (myDrawable* e : {static_cast<myDrawable*>(start), static_cast<myDrawable*>(end)}) {
        SCOPED_TRACE(umlSsTypeToTag(umlToSsObj(e)->type));
        EXPECT_TRUE(IsDark(Pixel(Drawn(e, &myDrawable::Draw), 50 + (e == end) * 100, 50)));
        EXPECT_TRUE(IsDark(Pixel(Drawn(e, &myDrawable::DrawForExport), 50 + (e == end) * 100, 50)));
        e->Select(true);
        EXPECT_TRUE(IsRed(Pixel(Drawn(e, &myDrawable::Draw), 50 + (e == end) * 100, 50)));
        EXPECT_TRUE(IsDark(Pixel(Drawn(e, &myDrawable::DrawForExport), 50 + (e == end) * 100, 50)))
            << "no selection in a picture";
        e->Select(false);
    }
    // The ring keeps the element's fill; an outline has no inner disc.
    EXPECT_TRUE(IsGreen(Pixel(Drawn(end, &myDrawable::Draw), ring.x, ring.y)));
    EXPECT_TRUE(IsWhite(Pixel(Drawn(end, &myDrawable::DrawOutline), 150, 50)));
    // The inner disc is a third of the diameter in: 10 pixels across.
    const wxImage image = Drawn(end, &myDrawable::Draw);
    // The end point is 30 across and centred at 150, and its 10-pixel inner disc has a radius of
    // 5. So 3 pixels left of the centre is inside the disc, and 8 pixels left is in the ring,
    // which reaches out to 15.
    EXPECT_TRUE(IsDark(Pixel(image, 150 - 3, 50)));
    EXPECT_TRUE(IsGreen(Pixel(image, 150 - 8, 50)));
}

// The box is set to 60 by 60 from (40, 40), but the disc stays 20 across from that corner: (50,
// 50) is its centre and (70, 70) lies outside it.
TEST_F(umlSsNodeViewsTest, AStartPointReadLargerIsStillADiscOfTwentyAtItsCorner) {
    umlSsStart* start = doc.AddStart(wxPoint(50, 50));
    start->SetRect(wxPoint(40, 40), wxPoint(100, 100));
    const wxImage image = Drawn(start, &myDrawable::Draw);
    EXPECT_TRUE(IsDark(Pixel(image, 50, 50)));
    EXPECT_TRUE(IsWhite(Pixel(image, 70, 70)));
}

TEST_F(umlSsNodeViewsTest, AStateDrawsOutlineSeparatorAndTextsInTheirColours) {
    umlSsState* state = doc.AddState(wxPoint(150, 100));
    state->activities = "entry / a\ndo / b";
    state->SetForegroundColour(myColor(0, 0, 255));
    state->SetBackgroundColour(myColor(0, 255, 0));
    state->RecalcSize();
    const wxPoint tl = state->GetTopLeft();
    const wxPoint br = state->GetBottomRight();
    const int mid = (tl.x + br.x) / 2;
    // The separator lies 5 below the name line, which itself starts 5 below the top. The name line
    // is inset 5 on each side, and the fill sample sits 3 in from the left, outside that margin.
    const int separator = tl.y + 5 + umlSsLineHeight(false, false) + 5;
    const wxRect nameLine(tl.x + 5, tl.y + 5, br.x - tl.x - 10, umlSsLineHeight(false, false));
    const wxRect fill(tl.x + 3, separator + 2, 2, 2); // left of the activities' margin

    wxImage image = Drawn(state, &myDrawable::Draw);
    EXPECT_TRUE(IsDark(Pixel(image, tl.x, (tl.y + br.y) / 2))) << "outline in the line pen";
    EXPECT_TRUE(IsBlue(Pixel(image, mid, separator)));
    EXPECT_TRUE(AnyPixel(image, nameLine, IsBlue));
    EXPECT_TRUE(AnyPixel(image, fill, IsGreen));

    state->Select(true);
    image = Drawn(state, &myDrawable::Draw);
    EXPECT_TRUE(IsRed(Pixel(image, tl.x, (tl.y + br.y) / 2)));
    EXPECT_TRUE(IsRed(Pixel(image, mid, separator)));
    EXPECT_TRUE(AnyPixel(image, nameLine, IsRed));
    EXPECT_TRUE(AnyPixel(image, fill, IsGreen)) << "the fill stays";
    state->Select(false);

    // The colour flag is global, so it is set back to true before the test ends to keep later
    // tests unaffected.
    gUseColors = false;
    image = Drawn(state, &myDrawable::Draw);
    EXPECT_TRUE(IsDark(Pixel(image, mid, separator)));
    EXPECT_FALSE(AnyPixel(image, nameLine, IsBlue));
    EXPECT_TRUE(IsWhite(Pixel(image, fill.x, fill.y)));
    gUseColors = true;

    // Erasing leaves white; an outline is the box alone.
    canvas.Clear();
    state->Draw();
    state->Erase();
    // Erase must clear every dark pixel inside the state's box that Draw left there.
    EXPECT_FALSE(AnyPixel(canvas.Image(), wxRect(tl, br), IsDark));
    image = Drawn(state, &myDrawable::DrawOutline);
    EXPECT_FALSE(IsWhite(Pixel(image, tl.x, (tl.y + br.y) / 2)));
    EXPECT_TRUE(IsWhite(Pixel(image, mid, separator)));
}

// The state spans (55, 85) to (145, 115). The clip boxes ending at (40, 40) or at x 54, or
// starting at x 200, miss it. The one reaching (55, 85) touches its corner, and the one at (60,
// 90) lies inside it.
TEST_F(umlSsNodeViewsTest, PaintingSkipsStatesWhollyOutsideTheClippingBox) {
    umlSsState* state = doc.AddState(wxPoint(100, 100)); // from (55, 85)
    // The view's test as its DrawShape asks it while painting, and in any other mode.
    struct PaintProbe : umlSsStateView {
        using umlSsStateView::umlSsStateView;
        // Sets the mode only for the check and then returns to idle, so the view is left as it was
        // found.
        bool Visible(int mode) {
            SetMode(mode);
            const bool visible = umlSsIsVisible(*this);
            SetMode(myModeIdle);
            return visible;
        }
    } probe(state);
    const struct {
        wxRect clip;
        bool visible;
    } rows[] = {
        {wxRect(0, 0, 40, 40), false},
        {wxRect(0, 0, 55, 85), true}, // its far corner touches the state's corner
        {wxRect(0, 0, 54, 200), false},
        {wxRect(60, 90, 10, 10), true},
        {wxRect(200, 0, 10, 300), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.clip.x << ',' << row.clip.y << ' '
                                          << row.clip.width << 'x' << row.clip.height);
        canvas.Dc().SetClippingRegion(row.clip);
        EXPECT_EQ(probe.Visible(myModePaint), row.visible);
        EXPECT_TRUE(probe.Visible(myModeDraw)) << "only painting culls";
        canvas.Dc().DestroyClippingRegion();
    }
}

} // namespace
