/*
 * Tests the activity document: tag and code conversion, where factories place elements, which
 * pairs each kind of link may join, branch and lane hit rules, fork/join bar resizing, save and
 * load round trips, older and malformed files, and paste. AdDetails and Describe turn a document
 * into text lines, so that load and paste results compare as strings. AddOfType and HitPoint let
 * the link test build every pair of node kinds and press on a point that really hits each node.
 */
#include "activity/umlDiagActivity.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "activity/umlAdAnnotations.h"
#include "activity/umlAdLinks.h"
#include "activity/umlAdNodes.h"
#include "framework/kindDocTest.h"

namespace {

// Builds the element's part of a description: its tag followed by its text fields in quotes. The
// umlObj cast adds the description of notes, texts, frames and note links; DescribeDocument builds
// a line for each element from this.
std::string AdDetails(myDrawable* object) {
    umlAdObj* element = umlToAdObj(object);
    if (!element)
        return "not an element";
    std::string out = umlAdTypeToTag(element->type);
    if (auto* action = dynamic_cast<umlAdAction*>(element))
        out += " '" + action->activities + "'";
    if (auto* obj = dynamic_cast<umlAdObject*>(element))
        out += " '" + obj->objectName + "' '" + obj->className + "'";
    if (auto* transition = dynamic_cast<umlAdTransition*>(element))
        out += " '" + transition->transCond + "'";
    if (auto* annotation = dynamic_cast<umlObj*>(element))
        out += " '" + annotation->description + "'";
    return out;
}

std::string Describe(const umlDiagActivity& doc) {
    return DescribeDocument(doc, AdDetails);
}

// adRect and any code not listed fall to AddRect.
myDrawable* AddOfType(umlDiagActivity& doc, int type, wxPoint at) {
    switch (type) {
    case adStart:
        return doc.AddStart(at);
    case adEnd:
        return doc.AddEnd(at);
    case adAction:
        return doc.AddAction(at);
    case adForkJoin:
        return doc.AddForkJoin(at);
    case adBranch:
        return doc.AddBranch(at);
    case adObject:
        return doc.AddObject(at);
    case adSwimLane:
        return doc.AddSwimLane(at);
    case adNote:
        return doc.AddNote(at);
    case adText:
        return doc.AddText(at);
    default:
        return doc.AddRect(at);
    }
}

// A point that hits the element: a frame only on its border, a lane on its line.
wxPoint HitPoint(myDrawable* element) {
    const int type = umlToAdObj(element)->type;
    int left, right, top, bottom;
    element->GetBounds(&left, &right, &top, &bottom);
    return type == adRect || type == adSwimLane ? wxPoint(left, top + 10) : Centre(element);
}

// Every node kind, without link kinds; this gives 100 ordered pairs for the transition test.
const int kNodeTypes[] = {adStart,  adEnd,      adAction, adForkJoin, adBranch,
                          adObject, adSwimLane, adNote,   adText,     adRect};

class umlDiagActivityTest : public ::testing::Test {
protected:
    KindStyleCanvas canvas{gAdStyle};
    umlDiagActivity doc;
};

} // namespace

// Codes adStart through adRect map in order to the 13 tags and back; "UMLUDACTOR" is a tag outside
// the table that must not convert.
TEST(umlAdTypes, TagsAndCodesConvertBothWays) {
    ExpectTagTable(umlAdTypeToTag, umlAdTagToType, adStart, adRect, 0,
                   {"UMLADSTART", "UMLADEND", "UMLADACTION", "UMLADTRANS", "UMLADSWIMLANE",
                    "UMLADFORKJOIN", "UMLADOBJ", "UMLADOBJLINK", "UMLNOTE", "UMLNOTELINK",
                    "UMLADBRANCH", "UMLTEXT", "UMLRECT"},
                   {"UMLUDACTOR"});
}

// Each factory places its element relative to the point p. The start is the 20 by 20 box centred
// on (200, 100), the lane is just that point, and the rectangle grows 200 by 100 from it.
TEST_F(umlDiagActivityTest, FactoriesPlaceAndSizeTheirElements) {
    const wxPoint p(200, 100);
    const struct {
        const char* name;
        myDrawable* element;
        int left, top, right, bottom;
    } cases[] = {
        {"start", doc.AddStart(p), 190, 90, 210, 110},
        {"end", doc.AddEnd(p), 185, 85, 215, 115},
        {"action", doc.AddAction(p), 155, 85, 255, 125},
        {"branch", doc.AddBranch(p), 175, 88, 225, 113},
        {"fork/join", doc.AddForkJoin(p), 165, 98, 235, 103},
        {"swim lane", doc.AddSwimLane(p), 200, 100, 200, 100},
        {"rectangle", doc.AddRect(p), 200, 100, 400, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int left, right, top, bottom;
        c.element->GetBounds(&left, &right, &top, &bottom);
        EXPECT_EQ(std::vector<int>({left, top, right, bottom}),
                  std::vector<int>({c.left, c.top, c.right, c.bottom}));
    }
    EXPECT_EQ(doc.GetObjects().size(), std::size(cases));

    // The object's width is at least 60 and 8 wider than its longer text line, and its height
    // covers two lines plus 8, at least 40. With the class emptied, the height covers one line.
    const int lh = umlAdLineHeight(true, false);
    umlAdObject* object = doc.AddObject(p);
    const int textWidth =
        std::max(umlAdTextWidth("aObject", true, false), umlAdTextWidth(":aClass", true, false));
    EXPECT_EQ(object->GetTopLeft(), wxPoint(170, 80));
    EXPECT_EQ(object->GetBottomRight() - object->GetTopLeft(),
              wxPoint(std::max(60, std::max(60, textWidth) + 8), std::max(40, 2 * lh + 8)));
    object->className.clear();
    object->RecalcSize();
    EXPECT_EQ(object->GetBottomRight().y - 80, std::max(40, lh + 8));

    umlAdAction* action = doc.AddAction(p);
    action->activities = "one\ntwo\nthree\n";
    action->RecalcSize();
    // The text "one\ntwo\nthree\n" counts as four lines, so the height is max(30, 4 * lh) + 10.
    EXPECT_EQ(action->GetBottomRight().y - action->GetTopLeft().y, std::max(30, 4 * lh) + 10)
        << "a trailing line end counts a line";

    umlAdText* text = doc.AddText(p);
    EXPECT_EQ(text->description, "Text");
    EXPECT_EQ(text->GetTopLeft(), p);
    umlAdNote* note = doc.AddNote(p);
    EXPECT_EQ(note->GetTopLeft(), wxPoint(175, 88));
}

// Builds each of the 100 pairs in a fresh document. Only the 13 listed pairs yield a transition,
// and a refused pair leaves just the two nodes.
TEST(umlDiagActivityLinks, TransitionsJoinTheThirteenPairsOfTheTable) {
    KindStyleCanvas canvas(gAdStyle);
    const std::pair<int, int> allowed[] = {
        {adStart, adAction},    {adStart, adBranch},  {adAction, adEnd},    {adAction, adAction},
        {adAction, adForkJoin}, {adAction, adBranch}, {adForkJoin, adEnd},  {adForkJoin, adAction},
        {adForkJoin, adBranch}, {adBranch, adEnd},    {adBranch, adAction}, {adBranch, adForkJoin},
        {adBranch, adBranch}};
    int made = 0;
    for (int from : kNodeTypes) {
        for (int to : kNodeTypes) {
            SCOPED_TRACE(std::string(umlAdTypeToTag(from)) + " to " + umlAdTypeToTag(to));
            umlDiagActivity doc;
            myDrawable* a = AddOfType(doc, from, wxPoint(100, 100));
            myDrawable* b = AddOfType(doc, to, wxPoint(600, 400));
            // HitPoint makes sure frames and lanes are pressed where they count as hit, so a
            // refusal comes from the pair rule.
            umlAdTransition* t = doc.AddTransition(HitPoint(a), HitPoint(b));
            const bool expected = std::find(std::begin(allowed), std::end(allowed),
                                            std::make_pair(from, to)) != std::end(allowed);
            EXPECT_EQ(t != nullptr, expected);
            EXPECT_EQ(doc.GetObjects().size(), expected ? 3u : 2u);
            if (t) {
                ++made;
                EXPECT_EQ(t->GetStart()->GetLoDrawable(), a);
                EXPECT_EQ(t->GetEnd()->GetLoDrawable(), b);
                EXPECT_NE(t->GetView(), nullptr);
            }
        }
    }
    EXPECT_EQ(made, 13);
}

TEST_F(umlDiagActivityTest, ObjectAndNoteLinksJoinOnlyTheirPairs) {
    myDrawable* action = doc.AddAction(wxPoint(100, 100));
    myDrawable* action2 = doc.AddAction(wxPoint(100, 300));
    myDrawable* object = doc.AddObject(wxPoint(400, 100));
    myDrawable* object2 = doc.AddObject(wxPoint(400, 300));
    myDrawable* note = doc.AddNote(wxPoint(700, 100));
    myDrawable* note2 = doc.AddNote(wxPoint(700, 300));
    umlAdTransition* t = doc.AddTransition(Centre(action), Centre(action2));
    ASSERT_NE(t, nullptr);
    // A point on the transition's first segment that ObjectAt resolves to the transition, so the
    // note-link rules press on a real link.
    const wxPoint onLink = OnFirstSegment(t);
    ASSERT_EQ(doc.ObjectAt(onLink), t);
    const wxPoint empty(1500, 1500);

    const LinkFactory objLink = LinkMaker(doc, &umlDiagActivity::AddObjLink);
    const LinkFactory noteLink = LinkMaker(doc, &umlDiagActivity::AddNoteLink);
    const LinkFactory transition = LinkMaker(doc, &umlDiagActivity::AddTransition);
    const std::vector<LinkRule> rules = {
        {"action to object", objLink, Centre(action), Centre(object), true},
        {"object to action", objLink, Centre(object2), Centre(action), true},
        {"object to object", objLink, Centre(object), Centre(object2), false},
        {"action to action", objLink, Centre(action), Centre(action2), false},
        {"object to empty canvas", objLink, Centre(object), empty, false},
        {"note to action", noteLink, Centre(note), Centre(action), true},
        {"object to note", noteLink, Centre(object), Centre(note), true},
        {"note to note", noteLink, Centre(note), Centre(note2), true},
        {"note to a transition", noteLink, Centre(note), onLink, false},
        {"a transition to a note", noteLink, onLink, Centre(note), false},
        {"note onto itself", noteLink, Centre(note), Centre(note), false},
        {"action to object, no note", noteLink, Centre(action), Centre(object), false},
        {"action onto itself", transition, Centre(action), Centre(action), false},
        {"empty canvas to action", transition, empty, Centre(action), false},
    };
    ExpectLinkRules(doc, rules);
}

TEST_F(umlDiagActivityTest, ATransitionLeavesABranchFromTheCornerOnThePressedSide) {
    umlAdBranch* branch = doc.AddBranch(wxPoint(125, 112));
    // The branch spans (100, 100)-(150, 125), so its centre is x 125.
    ASSERT_EQ(branch->GetTopLeft(), wxPoint(100, 100));
    ASSERT_EQ(branch->GetBottomRight(), wxPoint(150, 125));
    umlAdAction* below = doc.AddAction(wxPoint(125, 300));
    const struct {
        int pressX;
        wxPoint first;
    } cases[] = {{130, {150, 113}}, {120, {100, 113}}, {125, {100, 113}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressX);
        umlAdTransition* t = doc.AddTransition(wxPoint(c.pressX, 112), Centre(below));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(wxPoint(t->GetPoint(0)->x, t->GetPoint(0)->y), c.first);
    }
    // Into a branch the framework's connection alone places the end.
    umlAdTransition* into = doc.AddTransition(Centre(below), wxPoint(130, 112));
    ASSERT_NE(into, nullptr);
    const myPoint* last = into->GetPoint(into->GetCount() - 1);
    // Here the end lands on the bottom corner (125, 125), facing the action below.
    EXPECT_EQ(wxPoint(last->x, last->y), wxPoint(125, 125));
}

TEST_F(umlDiagActivityTest, HitRulesOfBranchLaneAndBar) {
    umlAdBranch branch;
    // A diamond in the box (0, 0)-(50, 25). Cases one pixel apart mark its edge: (16, 5) misses
    // and (17, 5) hits, (45, 8) misses and (45, 9) hits. The west tip (0, 12) counts as a miss.
    branch.SetRect(wxPoint(0, 0), wxPoint(50, 25));
    const struct {
        wxPoint p;
        bool hits;
    } branchCases[] = {{{25, 12}, true}, {{16, 5}, false}, {{17, 5}, true}, {{45, 8}, false},
                       {{45, 9}, true},  {{5, 3}, false},  {{0, 12}, false}};
    for (const auto& c : branchCases)
        EXPECT_EQ(branch.Contains(c.p), c.hits) << c.p.x << ',' << c.p.y;

    // A lane is hit within 2 pixels either side of x 100 at any height, from y 0 to 5000; x 103
    // misses.
    umlAdSwimLane* lane = doc.AddSwimLane(wxPoint(100, 40));
    EXPECT_TRUE(lane->Contains(wxPoint(98, 5000)));
    EXPECT_TRUE(lane->Contains(wxPoint(102, 0)));
    EXPECT_FALSE(lane->Contains(wxPoint(103, 50)));
    bool onBorder = true;
    EXPECT_TRUE(lane->HitTest(wxPoint(101, 900), &onBorder));
    EXPECT_FALSE(onBorder) << "a lane is never resized";

    umlAdForkJoin* bar = doc.AddForkJoin(wxPoint(200, 200)); // (165, 198)-(235, 203)
    // Near the bar's ends, (166, 200) is a resize handle; on its long edge at y 198 it is a hit
    // without a handle, and y 204 is past the bottom at 203.
    EXPECT_TRUE(bar->HitTest(wxPoint(166, 200), &onBorder));
    EXPECT_TRUE(onBorder);
    EXPECT_TRUE(bar->HitTest(wxPoint(200, 198), &onBorder));
    EXPECT_FALSE(onBorder) << "the long edges are no handles";
    EXPECT_FALSE(bar->HitTest(wxPoint(200, 204), &onBorder));

    // Either end changes the width only, and stops at the other end, so the bar stays
    // clickable.
    bar->BeginResize(wxPoint(234, 200), 15);
    // Dragging the right end to (260, 230) moves only the right edge, to 261, and the height stays
    // 5.
    bar->ResizeDrag(wxPoint(260, 230));
    EXPECT_EQ(bar->GetTopLeft(), wxPoint(165, 198));
    EXPECT_EQ(bar->GetBottomRight(), wxPoint(261, 203));
    bar->ResizeDrag(wxPoint(20, 230));
    bar->EndResize();
    EXPECT_LE(bar->GetTopLeft().x, bar->GetBottomRight().x);
    EXPECT_EQ(bar->GetBottomRight().y - bar->GetTopLeft().y, 5);
    EXPECT_TRUE(bar->HitTest(bar->GetTopLeft() + wxPoint(0, 2), &onBorder));
}

// Builds a diagram with every element kind and link kind, with text fields that need escaping, and
// checks that saving, loading and saving again gives the same bytes.
TEST_F(umlDiagActivityTest, ADiagramOfEveryElementSavesLoadsAndSavesAgainByteForByte) {
    umlAdStart* start = doc.AddStart(wxPoint(100, 40));
    umlAdAction* check = doc.AddAction(wxPoint(100, 120));
    check->activities = "Check order\n\nand <pay> & ship";
    check->RecalcSize();
    umlAdBranch* branch = doc.AddBranch(wxPoint(100, 220));
    umlAdForkJoin* fork = doc.AddForkJoin(wxPoint(100, 300));
    umlAdAction* ship = doc.AddAction(wxPoint(100, 380));
    umlAdEnd* end = doc.AddEnd(wxPoint(100, 480));
    umlAdObject* order = doc.AddObject(wxPoint(350, 120));
    order->objectName = "order";
    doc.AddSwimLane(wxPoint(250, 10));
    umlAdNote* note = doc.AddNote(wxPoint(500, 300));
    note->description = "remote\nstock";
    note->RecalcSize();
    doc.AddText(wxPoint(400, 10));
    doc.AddRect(wxPoint(10, 550));
    ASSERT_NE(doc.AddTransition(Centre(start), Centre(check)), nullptr);
    umlAdTransition* cond = doc.AddTransition(Centre(check), Centre(branch));
    ASSERT_NE(cond, nullptr);
    cond->transCond = "x < 3";
    cond->RecalcSize();
    // A press at (120, 220) falls right of the branch's centre at (100, 220), so this transition
    // leaves from the branch's east corner.
    ASSERT_NE(doc.AddTransition(wxPoint(120, 220), Centre(fork)), nullptr);
    ASSERT_NE(doc.AddTransition(Centre(fork), Centre(ship)), nullptr);
    ASSERT_NE(doc.AddTransition(Centre(ship), Centre(end)), nullptr);
    ASSERT_NE(doc.AddObjLink(Centre(check), Centre(order)), nullptr);
    ASSERT_NE(doc.AddNoteLink(Centre(note), Centre(ship)), nullptr);
    doc.SetTitle("Orders");

    std::vector<std::string> tags;
    // Every tag from adStart through adRect, which the round trip check expects to find in the
    // saved file.
    for (int code = adStart; code <= adRect; ++code)
        tags.push_back(umlAdTypeToTag(code));
    const std::string first =
        ExpectSavesLoadsAndSavesAlike(doc, "Activity Diagram", tags, Describe);
    // The '<' in the condition is saved escaped as "&lt;".
    EXPECT_NE(first.find("<transCond>x &lt; 3</transCond>"), std::string::npos);
}

TEST(umlDiagActivityLoad, OldTextFilesReadEveryElementWithEitherLineEnd) {
    // Links name their ends by the element's index in this order, so "from 11 to 4" runs from the
    // note to the object.
    const char* const expected =
        "UMLADSTART bg 255,255,255 rect 90,30 110,50 links 1\n"
        "UMLADACTION 'Check order\nand pay' bg 128,255,128 rect 55,85 155,125 links 3\n"
        "UMLADBRANCH bg 255,255,255 rect 75,168 125,193 links 2\n"
        "UMLADEND bg 255,255,255 rect 85,245 115,275 links 1\n"
        "UMLADOBJ 'order' 'Order' bg 128,255,128 rect 220,80 288,120 links 2\n"
        "UMLADSWIMLANE bg 255,255,255 rect 200,50 200,50 links 0\n"
        "UMLADFORKJOIN bg 255,255,255 rect 40,320 110,325 links 0\n"
        "UMLADTRANS '' bg 255,255,255 from 0 to 1 via 100,50 105,85\n"
        "UMLADTRANS '' bg 255,255,255 from 1 to 2 via 105,125 100,168\n"
        "UMLADTRANS 'ok' bg 255,255,255 from 2 to 3 via 125,181 100,245\n"
        "UMLADOBJLINK bg 255,255,255 from 1 to 4 via 155,100 220,100\n"
        "UMLNOTE 'Stock remote' bg 255,255,128 rect 300,200 400,230 links 1\n"
        "UMLNOTELINK '' bg 255,255,255 from 11 to 4 via 300,215 288,110\n"
        "UMLTEXT 'Orders' bg 255,255,255 rect 10,10 60,25 links 0\n"
        "UMLRECT '' bg 255,255,255 rect 0,0 0,0 links 0\n";
    // The LF file and the CRLF file must load to the same description and the same title.
    const std::vector<LoadedFile> files = {
        {"order.legacy", true, true, expected, "Order handling"},
        {"order-crlf.legacy", true, true, expected, "Order handling"},
    };
    ExpectFilesLoad("activity", files, Describe);
}

TEST(umlDiagActivityLoad, MalformedFilesLoadWhatTheyCan) {
    const std::string order =
        "UMLADSTART bg 255,255,255 rect 90,30 110,50 links 1\n"
        "UMLADACTION 'Check order' bg 128,255,128 rect 55,85 155,125 links 1\n"
        "UMLADOBJ 'aObject' '' bg 128,255,128 rect 220,80 288,120 links 0\n"
        "UMLADTRANS 'ok' bg 255,255,255 from 0 to 1 via 100,50 105,85\n";
    const std::string start = "UMLADSTART bg 255,255,255 rect 90,30 110,50 links 0\n";
    const std::string end = "UMLADEND bg 255,255,255 rect 85,245 115,275 links 0\n";
    // Each malformed file loads what it can, for example an unknown element type is dropped along
    // with its links, and a dangling link end leaves the nodes without the link.
    const std::vector<LoadedFile> files = {
        {"order.kad", true, true, order},
        {"other-kind.kad", true, false, ""},
        // A kind with a blank after it names another kind; a literal trailing blank is
        // condensed away by the XML reader, as every text is.
        {"blank-diagram-type.kad", true, false, ""},
        {"trailing-blank-condensed.kad", true, true, order},
        {"no-diagram-type.kad", true, true, order},
        {"missing-elements.kad", true, true, ""},
        {"unknown-element-type.kad", true, true,
         "UMLADSTART bg 255,255,255 rect 90,30 110,50 links 1\n"
         "UMLADACTION 'Check order' bg 128,255,128 rect 55,85 155,125 links 1\n"
         "UMLADTRANS 'ok' bg 255,255,255 from 0 to 1 via 100,50 105,85\n"},
        {"dangling-link-end.kad", true, true,
         "UMLADSTART bg 255,255,255 rect 90,30 110,50 links 0\n"
         "UMLADACTION 'Check order' bg 128,255,128 rect 55,85 155,125 links 0\n"
         "UMLADOBJ 'aObject' '' bg 128,255,128 rect 220,80 288,120 links 0\n"},
        {"truncated.kad", false, false, ""},
        {"huge-action-length.legacy", true, true,
         "UMLADACTION 'Check order\nand pay\n' bg 128,255,128 rect 55,85 155,125 links 0\n"},
        {"huge-count.legacy", true, true, start},
        {"code-14.legacy", true, true, start + end},
        {"count-not-a-number.legacy", true, true, ""},
        {"type-not-a-number.legacy", true, true, start},
        {"truncated.legacy", true, true, "UMLADSTART bg 255,255,255 rect 90,30 110,50 links 0\n"},
    };
    ExpectFilesLoad("activity", files, Describe);
}

TEST_F(umlDiagActivityTest, PasteTakesOnlyWhatAnActivityDiagramCopied) {
    umlAdAction* a = doc.AddAction(wxPoint(100, 100));
    umlAdAction* b = doc.AddAction(wxPoint(100, 300));
    // The source document holds two actions joined by a transition; the shared check then pastes
    // between activity documents and from other kinds.
    ASSERT_NE(doc.AddTransition(Centre(a), Centre(b)), nullptr);
    umlDiagActivity other;
    ExpectPasteTakesOnlyItsKind(doc, other, Describe);
}
