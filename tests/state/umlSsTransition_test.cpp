/*
 * Tests state-diagram transitions: how the event, condition and action texts become the view's two
 * label lines, where the ends attach to states, which ends count as states, where labels and the
 * arrow head are drawn, and how the texts go through XML. The first fixture holds two states with
 * fixed rectangles, so attachment points can be checked by their numbers. The second fixture lays
 * a route out by hand, draws the transition on a canvas, then removes it, and probes the picture's
 * pixels. The XML test needs no document.
 */
#include <sstream>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "framework/layoutHelpers.h"
#include "stateTestSupport.h"

namespace {

class umlSsTransitionTest : public ::testing::Test {
protected:
    umlSsTransitionTest() {
        idle = doc.AddState(wxPoint(100, 120));
        // idle spans x 55..155 and y 105..135, so the centre of its right side is (155, 120).
        idle->SetRect(wxPoint(55, 105), wxPoint(155, 135));
        busy = doc.AddState(wxPoint(300, 120));
        // busy is taller, so the centre of its left side is (255, 134). Because that height
        // differs from idle's 120, a test can tell which state an end sits on.
        busy->SetRect(wxPoint(255, 105), wxPoint(355, 164));
    }

    SsCanvas canvas;
    umlDiagState doc;
    umlSsState* idle;
    umlSsState* busy;
};

// Copies the route's points in order, so a whole route is checked with one comparison.
std::vector<wxPoint> Points(myLoLink* link) {
    std::vector<wxPoint> points;
    for (int i = 0; i < link->GetCount(); ++i)
        points.push_back(*link->GetPoint(i));
    return points;
}

// The first line is the event, then " [cond]" when a condition is set. The second line is "/" and
// the action, or empty when there is no action. A condition alone keeps its leading blank, as in
// row three: " [ready]".
TEST_F(umlSsTransitionTest, LabelsShowEventConditionAndAction) {
    const struct {
        const char *event, *cond, *action, *first, *second;
    } rows[] = {
        {"go", "ready", "log()", "go [ready]", "/log()"},
        {"go", "", "", "go", ""},
        {"", "ready", "", " [ready]", ""},
        {"", "", "log()", "", "/log()"},
        {"", "", "", "", ""},
    };
    umlSsTransition* t = doc.AddTransition(wxPoint(120, 120), wxPoint(300, 130));
    ASSERT_NE(t, nullptr);
    auto* view = dynamic_cast<umlSsTransitionView*>(t->GetView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->firstLine, "") << "a new transition shows no label";
    for (const auto& row : rows) {
        t->eventName = row.event;
        t->eventCond = row.cond;
        t->eventAction = row.action;
        // The three fields are plain members, so each row calls RecalcSize before it reads the
        // view's lines.
        t->RecalcSize();
        EXPECT_EQ(view->firstLine, row.first);
        EXPECT_EQ(view->secondLine, row.second);
    }
    // Without a view the texts stay as they are; a new view shows them at once.
    umlSsTransition bare;
    bare.eventName = "tick";
    // UpdateText is called here while the transition has no view, so the text has nowhere to go
    // until CreateView.
    bare.UpdateText();
    bare.CreateView();
    EXPECT_EQ(dynamic_cast<umlSsTransitionView*>(bare.GetView())->firstLine, "tick");
}

TEST_F(umlSsTransitionTest, EndsSitAtSideCentresAndALoopStandsFortyOut) {
    umlSsTransition* t = doc.AddTransition(wxPoint(120, 120), wxPoint(300, 130));
    ASSERT_NE(t, nullptr);
    // The presses at (120,120) and (300,130) lie inside idle and busy. The ends move to idle's
    // right-side centre (155,120) and busy's left-side centre (255,134).
    EXPECT_EQ(Points(t), (std::vector<wxPoint>{{155, 120}, {255, 134}}));
    umlSsTransition* loop = doc.AddTransition(wxPoint(350, 115), wxPoint(352, 150));
    ASSERT_NE(loop, nullptr);
    // Both presses fall inside busy, so the route becomes a loop. It leaves the right side (x 355)
    // at the start press's y of 115, goes 40 out to x 395, drops to the end press's y of 150 and
    // comes back.
    EXPECT_EQ(Points(loop), (std::vector<wxPoint>{{355, 115}, {395, 115}, {395, 150}, {355, 150}}));
    EXPECT_EQ(loop->GetStart(), busy);
    EXPECT_EQ(loop->GetEnd(), busy);
    // busy now lists two links: the first transition and the loop, which counts once though it is
    // both start and end.
    EXPECT_EQ(busy->GetLinks().size(), 2u) << "a loop is listed once";
}

TEST_F(umlSsTransitionTest, TheEndsStatesAreFoundOnlyWhereTheyAreStates) {
    umlSsStart* start = doc.AddStart(wxPoint(100, 40));
    umlSsEnd* end = doc.AddEnd(wxPoint(300, 240));
    umlSsTransition* in = doc.AddTransition(Centre(start), Centre(idle));
    umlSsTransition* between = doc.AddTransition(Centre(idle), Centre(busy));
    umlSsTransition* out = doc.AddTransition(Centre(busy), Centre(end));
    ASSERT_TRUE(in && between && out);
    // The start and end markers are no states, so the state lookups give null for those ends. The
    // state-to-state ends give the states themselves.
    EXPECT_EQ(in->GetFromState(), nullptr);
    EXPECT_EQ(in->GetToState(), idle);
    EXPECT_EQ(between->GetFromState(), idle);
    EXPECT_EQ(between->GetToState(), busy);
    EXPECT_EQ(out->GetFromState(), busy);
    EXPECT_EQ(out->GetToState(), nullptr);
    // A transition with no ends at all also gives null both ways.
    umlSsTransition loose;
    EXPECT_EQ(loose.GetFromState(), nullptr);
    EXPECT_EQ(loose.GetToState(), nullptr);
}

// Transitions laid out by hand between two far states, drawn for a picture.
class umlSsTransitionViewTest : public ::testing::Test {
protected:
    umlSsTransitionViewTest() {
        a = doc.AddState(wxPoint(60, 150));
        b = doc.AddState(wxPoint(340, 150));
    }

    // A transition along the points, its texts set.
    wxImage Drawn(std::vector<wxPoint> points, void (myDrawable::*draw)() = &myDrawable::Draw) {
        // A transition is made between the two states and its route is replaced by the given
        // points. It is drawn with the chosen member (Draw or DrawOutline) on a cleared canvas,
        // and the image is read. The transition is removed afterwards, so every call starts from
        // the same two states.
        umlSsTransition* t = doc.AddTransition(Centre(a), Centre(b));
        t->ClearPoints();
        for (const wxPoint& p : points)
            t->AddPoint(p);
        t->eventName = "WWWWWWWW";
        t->eventAction = "MMMMMMMM";
        t->RecalcSize();
        canvas.Clear();
        (t->*draw)();
        const wxImage image = canvas.Image();
        doc.Remove(t);
        return image;
    }

    // Where the first line (above) and the second (below) stand around the middle point m.
    wxRect Above(wxPoint m) {
        const int w = umlSsTextWidth("WWWWWWWW", false, false);
        const int h = umlSsLineHeight(false, false);
        // The probe covers the label's text box, centred on m.x with its bottom at m.y minus 2,
        // shrunk by 2 on every side. Its top is m.y - h, and it is w - 4 wide and h - 4 tall. Any
        // dark pixel inside it is therefore text, not the line through m.
        return wxRect(m.x - w / 2 + 2, m.y - h - 2 + 2, w - 4, h - 4);
    }
    wxRect Below(wxPoint m) {
        const int w = umlSsTextWidth("MMMMMMMM", false, false);
        const int h = umlSsLineHeight(false, false);
        // The same box below the line: its top is m.y + 4, after the 2-pixel gap and the 2-pixel
        // inset.
        return wxRect(m.x - w / 2 + 2, m.y + 2 + 2, w - 4, h - 4);
    }

    SsCanvas canvas;
    umlDiagState doc;
    umlSsState* a;
    umlSsState* b;
};

// Each row's middle is halfway along its route. On the one-bend route that is the bend (200,250).
// On the two-bend route, whose legs are 90, 140 and 90 long, it is 70 into the top segment, at
// (200,60).
TEST_F(umlSsTransitionViewTest, LabelsStandOverAndUnderTheMiddleOfTheLine) {
    const struct {
        const char* name;
        std::vector<wxPoint> points;
        wxPoint middle;
    } rows[] = {
        {"straight", {{130, 150}, {270, 150}}, {200, 150}},
        {"one bend", {{130, 150}, {200, 250}, {270, 150}}, {200, 250}},
        {"two bends", {{130, 150}, {130, 60}, {270, 60}, {270, 150}}, {200, 60}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const wxImage image = Drawn(row.points);
        EXPECT_TRUE(AnyPixel(image, Above(row.middle), IsDark));
        EXPECT_TRUE(AnyPixel(image, Below(row.middle), IsDark));
    }
}

TEST_F(umlSsTransitionViewTest, AnOpenHeadAtTheTargetAndNoLabelsOrHeadInAnOutline) {
    const std::vector<wxPoint> line = {{130, 150}, {270, 150}};
    // The rectangle spans x 262..268, just short of the target end at x 270 and just above y 150.
    const wxRect headWing(262, 145, 6, 3); // between the tip and the head's upper wing end
    const wxRect startWing(132, 145, 6, 3);
    wxImage image = Drawn(line);
    EXPECT_TRUE(AnyPixel(image, headWing, IsDark));
    // The same rectangle near the start at x 130 stays clear, so the head is drawn only at the
    // target.
    EXPECT_FALSE(AnyPixel(image, startWing, IsDark));

    image = Drawn(line, &myDrawable::DrawOutline);
    const auto drawn = [](const wxColour& c) { return !IsWhite(c); };
    EXPECT_FALSE(AnyPixel(image, headWing, drawn));
    EXPECT_FALSE(AnyPixel(image, Above({200, 150}), drawn));
    EXPECT_FALSE(AnyPixel(image, Below({200, 150}), drawn));
    // The outline draws no head and no labels, yet the row y 150 from x 150 to 250 still carries
    // the line.
    EXPECT_TRUE(AnyPixel(image, wxRect(150, 150, 100, 1), drawn)) << "the line is outlined";
}

TEST(umlSsTransitionXml, TextsAreAlwaysWrittenAndMissingOnesKeepTheirValues) {
    umlSsTransition empty;
    TiXmlElement record("element");
    empty.SaveXml(&record);
    const std::string text = Print(record);
    // An empty transition still writes its type first and then bgrColor. It ends with objEnd and
    // the three text children, empty but present.
    EXPECT_EQ(text.find("<element><type>UMLSSTRANS</type><bgrColor"), 0u) << text;
    EXPECT_NE(text.find("<objEnd /><eventName /><eventCond /><eventAction /></element>"),
              std::string::npos)
        << text;

    umlSsTransition full;
    full.eventName = "go";
    // The condition holds characters that XML must escape, so the round trip also checks escaping.
    full.eventCond = "x < 1 & y";
    full.eventAction = "log()";
    TiXmlElement written("element");
    full.SaveXml(&written);
    umlSsTransition loaded;
    loaded.LoadXml(&written);
    EXPECT_EQ(loaded.eventName, "go");
    EXPECT_EQ(loaded.eventCond, "x < 1 & y");
    EXPECT_EQ(loaded.eventAction, "log()");

    TiXmlElement bare("element");
    // An element with no children at all is loaded over values already set.
    loaded.LoadXml(&bare);
    EXPECT_EQ(loaded.eventName, "go") << "a missing child keeps the value";
}

} // namespace
