/*
 * Tests how elements of a sequence diagram move, resize, select, copy, paste and delete.
 * MoveFixture builds three objects, four boxes and three messages through the same calls the
 * window uses, and `named` gives each one a string name. Positions snapshots every named element,
 * and Moves turns two snapshots into per-element displacement strings. The table tests run each
 * row on a fresh fixture: they select elements, then either Drag the first one or call
 * MoveSelection, and compare the result with the expected string. The remaining tests cover
 * AllSelected, random synchronised moves, box resizing, copy/paste across diagrams and deletion
 * through four different paths.
 */
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classdiagram/umlDiagClass.h"
#include "sequenceTestSupport.h"

namespace {

// A with boxes A1 (95-125) and A2 (150-180), B with B1 and B2 at the same heights, C lower and
// without boxes; m1 from A1 to B1 at 100, a self message on A2 from 160 to 170, and mHead from
// B1 to C's head at 115. All made under time synchronisation. Needs a canvas.
struct MoveFixture {
    MoveFixture() {
        a = PlaceObject(doc, "A", {170, 50}, {238, 84});
        b = PlaceObject(doc, "B", {370, 50}, {438, 84});
        c = PlaceObject(doc, "C", {570, 90}, {638, 124});
        a1 = PlaceBox(a, 95);
        a2 = PlaceBox(a, 150);
        b1 = PlaceBox(b, 95);
        b2 = PlaceBox(b, 150);
        m1 = doc.AddMessage({204, 100}, {404, 100});
        // The press at y 160 and the release at y 170 both fall on A2, so this makes a four-point
        // self message that loops 40 to the right.
        mSelf = doc.AddMessage({204, 160}, {205, 170});
        // The release at 604,115 lies on C's head (x 570-638, y 90-124), so the message ends on
        // the head's left edge at x 570.
        mHead = doc.AddMessage({404, 115}, {604, 115});
        // Rows, Positions and Moves see elements only through this map, so any element left out of
        // it is never checked.
        named = {{"A", a},   {"A1", a1}, {"A2", a2}, {"B", b},         {"B1", b1},
                 {"B2", b2}, {"C", c},   {"m1", m1}, {"mSelf", mSelf}, {"mHead", mHead}};
    }

    // Every element's position: a node's corners, a link's points.
    std::map<std::string, std::vector<wxPoint>> Positions() {
        std::map<std::string, std::vector<wxPoint>> out;
        for (const auto& [name, element] : named) {
            // Boxes and objects are nodes and report two corners; messages are links and report
            // every point in order.
            if (auto* node = dynamic_cast<myLoNode*>(element))
                out[name] = {node->GetTopLeft(), node->GetBottomRight()};
            else if (auto* link = dynamic_cast<myLoLink*>(element))
                for (int i = 0; i < link->GetCount(); ++i)
                    out[name].push_back(*link->GetPoint(i));
        }
        return out;
    }

    // How far each element that moved went: "name dx,dy" for a node (its size kept), the
    // displacement of every point joined by '/' for a link.
    std::string Moves(const std::map<std::string, std::vector<wxPoint>>& before) {
        std::string out;
        // The map orders names bytewise, so expected strings list capitals first and then m1,
        // mHead, mSelf.
        for (const auto& [name, now] : Positions()) {
            const std::vector<wxPoint>& was = before.at(name);
            if (now == was)
                continue;
            out += (out.empty() ? "" : "; ") + name + " ";
            // For a node only the top-left displacement is printed, and the size check below
            // stands in for the bottom-right; A moved by 30 sideways prints "A 30,0".
            const bool node = dynamic_cast<myLoNode*>(named[name]) != nullptr;
            // For a link every point's displacement is joined with '/', so "m1 30,0/0,0" means the
            // start moved with A1 while the end stayed on B1.
            for (std::size_t i = 0; i < (node ? 1 : now.size()); ++i) {
                const wxPoint d = now[i] - was[i];
                out += (i ? "/" : "") + std::to_string(d.x) + "," + std::to_string(d.y);
            }
            if (node) {
                EXPECT_EQ(now[1] - now[0], was[1] - was[0]) << name << " changed its size";
            }
        }
        return out;
    }

    umlDiagSequence doc;
    umlSdObject *a, *b, *c;
    umlSdActBox *a1, *a2, *b1, *b2;
    umlSdMessage *m1, *mSelf, *mHead;
    std::map<std::string, myDrawable*> named;
};

class umlDiagSequenceMoveTest : public ::testing::Test,
                                protected SdCanvas,
                                protected MoveFixture {};

// The starting geometry that every displacement in the later tests is measured from.
TEST_F(umlDiagSequenceMoveTest, TheFixtureIsSynchronised) {
    EXPECT_EQ(Points(m1), "211,100 396,100");
    EXPECT_EQ(Points(mSelf), "211,160 251,160 251,170 211,170");
    EXPECT_EQ(Points(mHead), "411,115 570,115");
}

TEST_F(umlDiagSequenceMoveTest, ElementsMoveByTheirRules) {
    // kMoveSelection calls doc.MoveSelection; kDrag calls Drag on the first selected element, with
    // any others only selected.
    enum Op { kMoveSelection, kDrag };
    const struct {
        const char* name;
        bool sync;
        Op op;
        std::vector<const char*> selected; // for a drag: the dragged element first
        wxPoint delta;
        const char* moves;
    } rows[] = {
        {"an object with its boxes, a message to an unselected box: sideways",
         true,
         kMoveSelection,
         {"A"},
         {30, 40},
         "A 30,0; A1 30,0; A2 30,0; m1 30,0/0,0; mSelf 30,0/30,0/30,0/30,0"},
        {"the same without synchronisation",
         false,
         kMoveSelection,
         {"A"},
         {30, 40},
         "A 30,40; A1 30,40; A2 30,40; m1 30,40/0,0; mSelf 30,40/30,40/30,40/30,40"},
        {"a box alone keeps its x and, synchronised, its height",
         true,
         kMoveSelection,
         {"A1"},
         {30, 40},
         ""},
        {"a box alone without synchronisation",
         false,
         kMoveSelection,
         {"A1"},
         {30, 40},
         "A1 0,40; m1 0,40/0,0"},
        {"everything: the group is closed and moves freely",
         true,
         kMoveSelection,
         {"A", "B", "C"},
         {30, 40},
         "A 30,40; A1 30,40; A2 30,40; B 30,40; B1 30,40; B2 30,40; C 30,40; m1 30,40/30,40; "
         "mHead 30,40/30,40; mSelf 30,40/30,40/30,40/30,40"},
        {"B and C with their message, but not m1 at B1: sideways",
         true,
         kMoveSelection,
         {"B", "C"},
         {30, 40},
         "B 30,0; B1 30,0; B2 30,0; C 30,0; m1 0,0/30,0; mHead 30,0/30,0"},
        {"only a message, straight down inside its boxes",
         true,
         kMoveSelection,
         {"m1"},
         {0, 10},
         "m1 0,10/0,10"},
        {"only a message, diagonally", true, kMoveSelection, {"m1"}, {30, 40}, ""},
        {"only a message, down past its boxes", true, kMoveSelection, {"m1"}, {0, 30}, ""},
        {"only a message without synchronisation",
         false,
         kMoveSelection,
         {"m1"},
         {0, 10},
         "m1 0,10/0,10"},
        {"dragging a box with a message, synchronised", true, kDrag, {"A1"}, {30, 40}, ""},
        {"dragging a box without messages", true, kDrag, {"B2"}, {30, 40}, "B2 0,40"},
        {"dragging a box with a message without synchronisation",
         false,
         kDrag,
         {"A1"},
         {30, 40},
         "A1 0,40; m1 0,40/0,0"},
        {"dragging a box whose object is selected", false, kDrag, {"A1", "A"}, {30, 40}, ""},
        {"dragging a head that a message ends at, synchronised",
         true,
         kDrag,
         {"C"},
         {30, 40},
         "C 30,0; mHead 0,0/30,0"},
        {"dragging the same head without synchronisation",
         false,
         kDrag,
         {"C"},
         {30, 40},
         "C 30,40; mHead 0,0/30,40"},
        {"dragging a message straight down, synchronised",
         true,
         kDrag,
         {"m1"},
         {0, 10},
         "m1 0,10/0,10"},
        {"dragging a message diagonally, synchronised", true, kDrag, {"m1"}, {30, 40}, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MoveFixture fresh;
        fresh.doc.forceTimeSync = row.sync;
        for (const char* name : row.selected)
            fresh.named.at(name)->Select(true);
        const auto before = fresh.Positions();
        // Every row uses the same start point; rows differ only in the delta added to it.
        const wxPoint from(300, 300);
        if (row.op == kDrag)
            fresh.named.at(row.selected.front())->Drag(from, from + row.delta);
        else
            fresh.doc.MoveSelection(from, from + row.delta);
        EXPECT_EQ(fresh.Moves(before), row.moves);
    }
}

TEST_F(umlDiagSequenceMoveTest, AllSelectedAsksForAClosedSelection) {
    // With nothing selected the selection counts as closed; then a selected message with
    // unselected ends, a lone box without messages, and a selected head whose message mHead is
    // unselected are checked in turn.
    EXPECT_TRUE(doc.AllSelected());
    m1->Select(true);
    EXPECT_FALSE(doc.AllSelected()) << "a selected message with unselected ends";
    m1->Select(false);
    b2->Select(true);
    EXPECT_TRUE(doc.AllSelected()) << "a box without messages";
    c->Select(true);
    EXPECT_FALSE(doc.AllSelected()) << "an unselected message with a selected end";
}

// Random drags and group moves under time synchronisation: horizontal messages stay
// horizontal with their ends strictly inside their nodes, and every box stays where it was
// across its object.
TEST_F(umlDiagSequenceMoveTest, SynchronisedMovesKeepTheTimeOrder) {
    // A fixed seed makes the 2000 steps the same on every run, so a failing step number can be
    // reproduced.
    std::mt19937 random(17);
    const std::vector<std::string> names = {"A", "A1", "A2", "B", "B1", "B2", "C", "m1", "mHead"};
    // Each box's x offset from its owner is recorded once and checked after every step.
    std::map<umlSdActBox*, int> offsets;
    for (umlSdActBox* box : {a1, a2, b1, b2})
        offsets[box] = box->GetTopLeft().x - box->GetOwner()->GetTopLeft().x;
    for (int step = 0; step < 2000; ++step) {
        doc.SelectAll(false, false);
        // Each component of the delta lies in -20..20.
        const wxPoint delta(static_cast<int>(random() % 41) - 20,
                            static_cast<int>(random() % 41) - 20);
        const wxPoint from(300, 300);
        if (random() % 2) {
            // Objects with boxes are only ever moved as a selection, as the window does.
            const std::string name = names[random() % names.size()];
            // Objects with boxes are skipped here; C has no boxes, so it may be dragged.
            if (name == "A" || name == "B")
                continue;
            named.at(name)->Select(true);
            named.at(name)->Drag(from, from + delta);
        } else {
            for (const std::string& name : names)
                if (random() % 3 == 0)
                    named.at(name)->Select(true);
            doc.MoveSelection(from, from + delta);
        }
        // mSelf is left out because its four points are not checked by the horizontal rule.
        for (umlSdMessage* message : {m1, mHead}) {
            ASSERT_EQ(message->GetCount(), 2);
            ASSERT_EQ(message->GetPoint(0)->y, message->GetPoint(1)->y) << "step " << step;
            for (int i : {0, 1}) {
                myLoNode* node = i == 0 ? message->GetStart() : message->GetEnd();
                ASSERT_LT(node->GetTopLeft().y, message->GetPoint(i)->y) << "step " << step;
                ASSERT_LT(message->GetPoint(i)->y, node->GetBottomRight().y) << "step " << step;
            }
        }
        for (const auto& [box, offset] : offsets)
            ASSERT_EQ(box->GetTopLeft().x - box->GetOwner()->GetTopLeft().x, offset)
                << "step " << step;
    }
}

TEST_F(umlDiagSequenceMoveTest, ABoxFollowsItsObjectOnlyWhenSelected) {
    // Starting from a deselected box, selecting A selects A1 with it; deselecting A1 alone has no
    // effect while A stays selected, and A1 can be copied only in that state.
    a1->Select(false);
    EXPECT_FALSE(a1->IsSelected());
    a->Select(true);
    EXPECT_TRUE(a1->IsSelected());
    a1->Select(false);
    EXPECT_TRUE(a1->IsSelected()) << "a box stays selected with its object";
    EXPECT_TRUE(a1->CanCopy());
    a->Select(false);
    EXPECT_FALSE(a1->IsSelected());
    EXPECT_FALSE(a1->CanCopy());
}

TEST_F(umlDiagSequenceMoveTest, ResizingABoxIsVerticalAndKeepsItsMessagesInside) {
    // The grab points are one pixel inside an edge, so the edge follows the pointer plus or minus
    // one: the bottom grabbed at 124 and dragged to 170 lands at 171.
    const struct {
        const char* name;
        bool sync;
        wxPoint grab;
        std::vector<wxPoint> steps;
        const char* rect;
    } rows[] = {
        {"growing the bottom in one long step", true, {204, 124}, {{204, 170}}, "196,95 211,171"},
        {"pulling the bottom up past the message is refused",
         true,
         {204, 124},
         {{204, 90}},
         "196,95 211,125"},
        {"after a refused step the next one is taken",
         true,
         {204, 124},
         {{204, 90}, {204, 112}},
         "196,95 211,113"},
        {"without synchronisation the message may end outside",
         false,
         {204, 124},
         {{204, 90}},
         "196,95 211,95"},
        {"pushing the top down past the message is refused",
         true,
         {204, 96},
         {{204, 101}},
         "196,95 211,125"},
        {"pushing the top down short of it", true, {204, 96}, {{204, 98}}, "196,97 211,125"},
        {"sideways drags change nothing", true, {204, 124}, {{250, 124}}, "196,95 211,125"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MoveFixture fresh;
        fresh.doc.forceTimeSync = row.sync;
        fresh.a1->BeginResize(row.grab, 15);
        for (const wxPoint& p : row.steps)
            fresh.a1->ResizeDrag(p);
        fresh.a1->EndResize();
        EXPECT_EQ(Rect(fresh.a1), row.rect);
        EXPECT_EQ(Points(fresh.m1), "211,100 396,100") << "messages ignore resizes";
    }
}

TEST_F(umlDiagSequenceMoveTest, CopyAndPasteAnObjectWithItsBoxesAndMessages) {
    a->Select(true);
    // m1 is not copied because its end B1 is not part of the selection.
    EXPECT_EQ(doc.Copy(), 4) << "A, its two boxes and the self message; not m1";
    doc.SelectAll(false, false);
    umlDiagClass otherKind;
    EXPECT_FALSE(otherKind.CanPaste()) << "sequence elements only go into sequence diagrams";
    umlDiagSequence target;
    ASSERT_TRUE(target.CanPaste());
    // The pasted object comes out shifted by 10,10 from A (170,50 238,84), which gives the 180,60
    // 248,94 checked below.
    EXPECT_EQ(target.Paste(nullptr, nullptr), 4);
    target.CreateViews();
    auto* pasted = dynamic_cast<umlSdObject*>(*target.GetObjects().begin());
    ASSERT_NE(pasted, nullptr);
    ASSERT_EQ(pasted->actBoxes.size(), 2u);
    for (umlSdActBox* box : pasted->actBoxes) {
        EXPECT_TRUE(target.GetObjects().contains(box));
        EXPECT_EQ(box->GetOwner(), pasted);
        EXPECT_EQ(box->GetTopLeft().x - pasted->GetTopLeft().x,
                  a1->GetTopLeft().x - a->GetTopLeft().x);
    }
    EXPECT_EQ(a->actBoxes, (std::vector<umlSdActBox*>{a1, a2})) << "the source keeps its boxes";
    EXPECT_EQ(a1->GetOwner(), a);
    // Deleting the source leaves the paste whole.
    doc.Remove(a);
    EXPECT_EQ(pasted->actBoxes.size(), 2u);
    EXPECT_EQ(Rect(pasted), "180,60 248,94");
    EXPECT_EQ(Describe(target).find("owner -1"), std::string::npos);
}

TEST_F(umlDiagSequenceMoveTest, ABoxListedAheadOfItsObjectIsPastedOnItsLifeline) {
    // A now sits behind its boxes in the element order, so on paste the boxes are met before their
    // object.
    doc.BringToFront(a); // A changes places with the last element, behind its boxes
    a->Select(true);
    ASSERT_EQ(doc.Copy(), 4);
    doc.SelectAll(false, false);
    umlDiagSequence target;
    ASSERT_EQ(target.Paste(nullptr, nullptr), 4);
    auto* pasted = dynamic_cast<umlSdObject*>(*std::prev(target.GetObjects().end()));
    ASSERT_NE(pasted, nullptr);
    ASSERT_EQ(pasted->actBoxes.size(), 2u);
    EXPECT_EQ(Rect(pasted), "180,60 248,94");
    // The first pasted box is A1 (196,95 211,125) shifted by the same 10,10 as its object.
    EXPECT_EQ(Rect(pasted->actBoxes[0]), "206,105 221,135");
}

// Each path must remove A together with A1, A2, mSelf and m1, leaving no box without an owner and
// no message without a source.
TEST_F(umlDiagSequenceMoveTest, DeletingAnObjectTakesItsBoxesOnEveryPath) {
    enum Path { kRemove, kDeleteSelected, kRubberBand, kCut };
    for (Path path : {kRemove, kDeleteSelected, kRubberBand, kCut}) {
        SCOPED_TRACE(path);
        MoveFixture fresh;
        switch (path) {
        case kRemove:
            fresh.doc.Remove(fresh.a);
            break;
        case kDeleteSelected:
            fresh.a->Select(true);
            fresh.doc.DeleteSelected();
            break;
        case kRubberBand:
            // Around the head only: the boxes are selected with it.
            EXPECT_EQ(fresh.doc.SelectInRect({160, 40}, {250, 90}, nullptr, false), 1);
            fresh.doc.DeleteSelected();
            break;
        case kCut:
            fresh.a->Select(true);
            fresh.doc.Cut();
            break;
        }
        // B, its boxes, C and mHead are left.
        EXPECT_EQ(fresh.doc.Count(false), 5);
        for (myDrawable* element : fresh.doc.GetObjects()) {
            if (auto* box = dynamic_cast<umlSdActBox*>(element)) {
                EXPECT_NE(box->GetOwner(), nullptr);
            }
            if (auto* message = dynamic_cast<umlSdMessage*>(element)) {
                EXPECT_NE(message->GetFromObject(), nullptr);
            }
        }
    }
}

} // namespace
