/*
 * Exercises myDrawable through small layout objects. Each test attaches a recording view with
 * Record, so drawing shows up in a log as "name:mode" entries, bracketed by "name begin" and "name
 * end" when a whole draw wrapper runs, then compares the log or the geometry. The draw wrappers,
 * Redraw and the resize protocol are checked by their mode sequences, Contains and Drag by
 * coordinates, and copying and selection by what survives without a view. The last tests write
 * colours to XML and read them back from XML and legacy text, including which defaults survive
 * when parts of the input are absent.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "framework/myRecordIo.h"
#include <tinyxml.h>

#include "framework/myDrawable.h"
#include "framework/myLoLink.h"
#include "framework/myLoNodeRect.h"
#include "layoutHelpers.h"
#include "recordingView.h"

namespace {

using Log = std::vector<std::string>;

} // namespace

TEST(myDrawable, EachDrawWrapperDrawsOnceInItsModeAndLeavesTheViewIdle) {
    // Each case pairs a drawing member with the mode number it must report to the view, from 1 for
    // Draw to 6 for DrawPlain.
    struct Case {
        void (myDrawable::*wrapper)();
        int mode;
    };
    const Case cases[] = {
        {&myDrawable::Draw, 1},  {&myDrawable::DrawForPaint, 2}, {&myDrawable::DrawForExport, 3},
        {&myDrawable::Erase, 4}, {&myDrawable::DrawOutline, 5},  {&myDrawable::DrawPlain, 6},
    };
    for (const Case& c : cases) {
        Log log;
        myDrawable d(false);
        // Record gives d a view that logs into log, so one wrapper call shows as a begin entry,
        // one name:mode entry and an end entry.
        Record(d, "d", log);
        (d.*c.wrapper)();
        EXPECT_EQ(log, (Log{"d begin", "d:" + std::to_string(c.mode), "d end"})) << c.mode;
        // Mode 0 after the call means the wrapper put the view back to idle instead of leaving its
        // own mode set for later draws.
        EXPECT_EQ(d.GetView()->GetMode(), 0);
    }
}

TEST(myDrawable, RedrawRepaintsTheShapeInTheCurrentModeOrRunsThePlainDraw) {
    Log log;
    myLoNode a(false), b(false);
    myLoLink link(false);
    Record(a, "a", log);
    Record(b, "b", log);
    Record(link, "link", log);
    // Connect attaches the link to both nodes, which is what makes the node's own Draw below
    // include the link.
    link.Connect(&a, &b, wxPoint(0, 0), wxPoint(100, 0));

    // A partial redraw repaints only the shape, in the view's current mode (idle 0 here), with no
    // begin and end entries.
    a.Redraw(false);
    EXPECT_EQ(log, Log{"a:0"});

    // The full redraw is the drawable's own draw: the node's override would draw its links.
    log.clear();
    a.Redraw(true);
    EXPECT_EQ(log, (Log{"a begin", "a:1", "a end"}));
    log.clear();
    // Shapes keeps just the name:mode entries, here the node first and then its link.
    a.Draw();
    EXPECT_EQ(Shapes(log), (Log{"a:1", "link:1"}));
}

TEST(myDrawable, ResizeProtocolDrawsOutlinesAndDropsTheManagerAtTheEnd) {
    Log log;
    auto node = NewNode<myLoNodeRect>(wxPoint(10, 10), wxPoint(110, 60), true);
    Record(*node, "n", log);

    node->BeginResize(wxPoint(110, 60), 255);
    EXPECT_TRUE(node->IsResizing());
    node->ResizeDrag(wxPoint(120, 70));
    node->EndResize();
    EXPECT_FALSE(node->IsResizing());
    // The log holds one erase (4), four outline draws (5) and a final full draw (1); the outline
    // draws pair up because an inverted outline drawn twice leaves no trace.
    EXPECT_EQ(Shapes(log), (Log{"n:4", "n:5", "n:5", "n:5", "n:5", "n:1"}));
    EXPECT_EQ(node->GetBottomRight(), wxPoint(120, 70));
}

TEST(myDrawable, ResizeOfAnObjectThatIsNotResizableChangesAndDrawsNothing) {
    Log log;
    auto node = NewNode<myLoNodeRect>(wxPoint(10, 10), wxPoint(110, 60), false);
    Record(*node, "n", log);

    // On a node created with resizable false, BeginResize starts nothing, so the drag and end that
    // follow neither draw nor move the corner.
    node->BeginResize(wxPoint(110, 60), 255);
    EXPECT_FALSE(node->IsResizing());
    node->ResizeDrag(wxPoint(150, 90));
    node->EndResize();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(node->GetBottomRight(), wxPoint(110, 60));
}

TEST(myDrawable, ContainsIncludesTheEdgesOfTheBounds) {
    auto node = NewNode<myLoNodeRect>(wxPoint(10, 10), wxPoint(110, 60), false);
    const struct {
        wxPoint p;
        bool inside;
    } cases[] = {
        {{10, 10}, true},   {{110, 60}, true}, {{60, 35}, true},  {{9, 35}, false},
        {{111, 35}, false}, {{60, 9}, false},  {{60, 61}, false},
    };
    for (const auto& c : cases) {
        // onBorder starts true so the check below shows HitTest writes false in every case,
        // outside points included.
        bool onBorder = true;
        // The edges count as inside: (10, 10) and (110, 60) hit, while one pixel past any side,
        // such as x 9 or 111, misses.
        EXPECT_EQ(node->Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
        EXPECT_EQ(node->myLoNode::HitTest(c.p, &onBorder), c.inside);
        EXPECT_FALSE(onBorder);
    }
}

TEST(myDrawable, DragMovesByTheDifferenceOfThePoints) {
    auto node = NewNode<myLoNodeRect>(wxPoint(10, 10), wxPoint(110, 60), false);
    // The move is (13 - 10, 8 - 10) = (3, -2), applied to both corners, so (110, 60) becomes (113,
    // 58).
    node->Drag(wxPoint(10, 10), wxPoint(13, 8));
    EXPECT_EQ(node->GetTopLeft(), wxPoint(13, 8));
    EXPECT_EQ(node->GetBottomRight(), wxPoint(113, 58));
}

TEST(myDrawable, CopyKeepsColoursAndResizableButNoView) {
    Log log;
    myDrawable source(true);
    Record(source, "s", log);
    source.SetBackgroundColour(myColor(1, 2, 3));
    source.SetForegroundColour(myColor(4, 5, 6));

    // The source has a recording view and colours, but only the colours and the resizable flag
    // carry over to the copy, not the view or the owner reference.
    myDrawable c(source);
    EXPECT_EQ(*c.GetBackgroundColour(), myColor(1, 2, 3));
    EXPECT_EQ(*c.GetForegroundColour(), myColor(4, 5, 6));
    EXPECT_TRUE(c.IsResizable());
    EXPECT_EQ(c.GetView(), nullptr);
    EXPECT_EQ(c.GetOwnerRef(), nullptr);
}

TEST(myDrawable, WithoutAViewNothingIsSelected) {
    // Documents not shown in a window have no views; selection queries must not crash there.
    myDrawable d(false);
    d.Select(true);
    EXPECT_FALSE(d.IsSelected());
    Log log;
    Record(d, "d", log);
    d.Select(true);
    EXPECT_TRUE(d.IsSelected());
}

TEST(myDrawable, ColoursWrittenAsAttributesReadBackComponentByComponent) {
    myDrawable source(false);
    source.SetBackgroundColour(myColor(10, 20, 30));
    source.SetForegroundColour(myColor(40, 50, 60));
    TiXmlElement element("element");
    source.SaveXml(&element);

    EXPECT_EQ(Print(element), "<element><bgrColor R=\"10\" G=\"20\" B=\"30\" />"
                              "<fgrColor R=\"40\" G=\"50\" B=\"60\" /></element>");

    myDrawable read(false);
    read.LoadXml(&element);
    EXPECT_EQ(*read.GetBackgroundColour(), myColor(10, 20, 30));
    EXPECT_EQ(*read.GetForegroundColour(), myColor(40, 50, 60));
}

TEST(myDrawable, MissingColourElementsOrAttributesKeepTheDefaults) {
    const struct {
        const char* xml;
        myColor background;
        myColor foreground;
    } cases[] = {
        {"<element />", {255, 255, 255}, {0, 0, 0}},
        {"<element><bgrColor /><fgrColor /></element>", {255, 255, 255}, {0, 0, 0}},
        {"<element><fgrColor G=\"9\" /></element>", {255, 255, 255}, {0, 9, 0}},
        {"<element><bgrColor R=\"1\" B=\"3\" /></element>", {1, 255, 3}, {0, 0, 0}},
    };
    // Defaults are a white background and a black foreground, and each absent attribute keeps only
    // its own component: bgrColor with R 1 and B 3 reads as (1, 255, 3).
    for (const auto& c : cases) {
        TiXmlDocument doc;
        doc.Parse(c.xml);
        ASSERT_FALSE(doc.Error()) << c.xml;
        myDrawable d(false);
        d.LoadXml(doc.RootElement());
        EXPECT_EQ(*d.GetBackgroundColour(), c.background) << c.xml;
        EXPECT_EQ(*d.GetForegroundColour(), c.foreground) << c.xml;
    }
}

TEST(myDrawable, LegacyColoursReadAfterTheirLabelsWithEitherLineEnd) {
    for (const char* eol : {"\n", "\r\n"}) {
        // The label is 10 characters; the line end before it counts as the 11th.
        std::istringstream in(myLegacyLines(std::string("x") + eol + "Background1 2 3" + eol +
                                            "Foreground4 5 6" + eol));
        // Skips the x so the stream begins at the line end that the label count includes.
        in.ignore(1);
        myDrawable d(false);
        d.LoadText(in);
        EXPECT_EQ(*d.GetBackgroundColour(), myColor(1, 2, 3));
        EXPECT_EQ(*d.GetForegroundColour(), myColor(4, 5, 6));
    }
}
