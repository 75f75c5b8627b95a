/*
 * Tests that umlDiagSequence::AddMessage turns a press point and a release point into a message,
 * creating activation boxes on empty lifelines where needed and refusing gestures that cannot form
 * one. MessageFixture builds a small diagram whose elements are listed in GetObjects order. Added
 * reports only the elements appended after a given count, and CheckInvariants checks the
 * structural and time-synchronisation rules every new message must keep. The table test runs each
 * row on its own fresh fixture, so no row sees another's elements. Each row then compares the
 * added elements, the returned pointer and the modified flag.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sequenceTestSupport.h"

namespace {

// Objects A and B with heads 68 wide and 34 high, a box on each (A1 95-125, B1 110-140), a
// third object C with a taller head, a note and a text. Needs a canvas.
struct MessageFixture {
    MessageFixture() {
        a = PlaceObject(doc, "A", {170, 50}, {238, 84});
        b = PlaceObject(doc, "B", {370, 50}, {438, 84});
        c = PlaceObject(doc, "C", {570, 50}, {638, 120});
        // The expected strings show each box 15 wide and 30 high on its lifeline: A spans x
        // 170-238, so A1 is 196,95 211,125.
        a1 = PlaceBox(a, 95);
        b1 = PlaceBox(b, 110);
        doc.AddNote({300, 300});
        text = doc.AddText({150, 300});
        // Cleared last, so IsModified afterwards reflects only what AddMessage did, and the table
        // can tie it to whether a message came back.
        doc.SetModified(false);
    }

    // The elements the call added, one line each: boxes by owner and rectangle, the message by
    // its points.
    std::string Added(std::size_t before) {
        std::string out;
        // Only elements at positions from `before` on are reported, so the expected strings assume
        // AddMessage appends its new elements after the existing ones.
        std::size_t i = 0;
        for (myDrawable* element : doc.GetObjects()) {
            if (i++ < before)
                continue;
            // A message entry carries no trailing separator, so each expected string ends with the
            // message and lists any new boxes ahead of it.
            if (auto* box = dynamic_cast<umlSdActBox*>(element))
                out += "box " + box->GetOwner()->objectName + " " + Rect(box) + "; ";
            else if (auto* message = dynamic_cast<umlSdMessage*>(element))
                out += "message " + Points(message);
            else
                out += "other; ";
        }
        return out;
    }

    // What holds after every message made: it starts at a box, every listed box names its
    // object and every owned box is listed; under time synchronisation a message between two
    // nodes is horizontal and both its ends lie strictly inside their nodes' heights, on a side.
    void CheckInvariants(umlSdMessage* message) {
        // Holds even when the press was on an empty lifeline, where the start box is created by
        // the same call.
        EXPECT_NE(dynamic_cast<umlSdActBox*>(message->GetStart()), nullptr);
        for (myDrawable* element : doc.GetObjects()) {
            if (auto* object = dynamic_cast<umlSdObject*>(element)) {
                for (umlSdActBox* box : object->actBoxes)
                    EXPECT_EQ(box->GetOwner(), object);
            }
            // Each box must appear exactly once in its owner's list, so a box created and then
            // dropped must leave no stale entry behind.
            if (auto* box = dynamic_cast<umlSdActBox*>(element)) {
                ASSERT_NE(box->GetOwner(), nullptr);
                const auto& listed = box->GetOwner()->actBoxes;
                EXPECT_EQ(std::count(listed.begin(), listed.end(), box), 1);
            }
        }
        // A self message has four points, so the two-point horizontal check below applies only to
        // messages between different nodes.
        if (!doc.forceTimeSync || message->IsSelfMessage())
            return;
        const int count = message->GetCount();
        ASSERT_EQ(count, 2);
        EXPECT_EQ(message->GetPoint(0)->y, message->GetPoint(1)->y);
        for (int i : {0, 1}) {
            myLoNode* node = i == 0 ? message->GetStart() : message->GetEnd();
            const myPoint& e = *message->GetPoint(i);
            // Strict comparisons reject an end lying on the top or bottom edge; the row "ends on
            // the top edge of a box" expects such a drag to be refused.
            EXPECT_LT(node->GetTopLeft().y, e.y);
            EXPECT_LT(e.y, node->GetBottomRight().y);
            // An end must sit on the node's left or right edge, as in "211,100 396,100" between
            // A1's right side and B's new box's left side.
            EXPECT_TRUE(e.x == node->GetTopLeft().x || e.x == node->GetBottomRight().x);
        }
    }

    umlDiagSequence doc;
    umlSdObject *a, *b, *c;
    umlSdActBox *a1, *b1;
    umlSdText* text;
};

// The canvas comes first: the fixture's note and text are sized on it.
class umlDiagSequenceMessageTest : public ::testing::Test,
                                   protected SdCanvas,
                                   protected MessageFixture {};

// For example, the first row presses at y 100 on A1 and releases on B's empty lifeline, so B gets
// a box whose top is 5 above the press, 95-125, and the message runs at y 100.
TEST_F(umlDiagSequenceMessageTest, ADragMakesTheMessageAndTheBoxesItNeeds) {
    const struct {
        const char* name;
        bool sync;
        wxPoint press, release;
        // An empty string means AddMessage returns null and the document gains nothing.
        const char* added; // empty: refused
    } rows[] = {
        {"box to the empty lifeline of another object, made at the press height",
         true,
         {204, 100},
         {404, 160},
         "box B 396,95 411,125; message 211,100 396,100"},
        {"empty lifeline to empty lifeline",
         true,
         {204, 150},
         {404, 200},
         "box A 196,145 211,175; box B 396,145 411,175; message 211,150 396,150"},
        {"leftwards, from a box to a new box",
         true,
         {404, 130},
         {204, 110},
         "box A 196,125 211,155; message 396,130 211,130"},
        {"between two boxes", true, {204, 115}, {404, 300}, "message 211,115 396,115"},
        {"just under a head the box is pushed down and the message goes with it",
         true,
         {404, 86},
         {204, 90},
         "box B 396,104 411,134; message 396,109 211,109"},
        {"slanted between two boxes without synchronisation",
         false,
         {204, 100},
         {404, 130},
         "message 211,101 396,128"},
        {"to the head of another object", false, {204, 100}, {404, 60}, "message 211,98 370,66"},
        {"to a head at the press height", true, {204, 110}, {604, 300}, "message 211,110 570,110"},
        {"within one lifeline: a new box and a self message",
         true,
         {204, 150},
         {210, 200},
         "box A 196,145 211,175; message 211,150 251,150 251,170 211,170"},
        {"from a lifeline to its own head: a self message",
         false,
         {204, 150},
         {220, 60},
         "box A 196,145 211,175; message 211,150 251,150 251,170 211,170"},
        {"the same drag looks the end up at the press height",
         true,
         {204, 150},
         {220, 60},
         "box A 196,145 211,175; message 211,150 251,150 251,170 211,170"},
        {"within one box, from the press to the release height",
         true,
         {204, 100},
         {205, 120},
         "message 211,100 251,100 251,120 211,120"},
        {"within one box, released below it", true, {204, 100}, {205, 160}, ""},
        {"within one box without synchronisation",
         false,
         {204, 100},
         {205, 120},
         "message 211,100 251,100 251,120 211,120"},
        {"pressed on a head", true, {204, 60}, {404, 60}, ""},
        {"pressed on a note", false, {300, 300}, {204, 100}, ""},
        {"pressed on a text", false, {155, 305}, {204, 100}, ""},
        {"pressed above every head", true, {204, 20}, {404, 20}, ""},
        {"pressed outside every column", true, {300, 150}, {404, 150}, ""},
        {"released on a note", false, {204, 100}, {300, 300}, ""},
        {"released on a text", false, {204, 100}, {155, 305}, ""},
        {"ends on the top edge of a box", true, {204, 110}, {404, 300}, ""},
        {"the end box would be pushed below a taller head", true, {204, 123}, {604, 300}, ""},
        {"the end box pushed without synchronisation: the end follows it",
         false,
         {204, 100},
         {604, 123},
         "box C 596,140 611,170; message 211,100 596,145"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh diagram per row keeps earlier rows' elements from changing lookups; the test
        // object's own fixture members are left untouched.
        MessageFixture fresh;
        fresh.doc.forceTimeSync = row.sync;
        const std::size_t before = fresh.doc.GetObjects().size();
        umlSdMessage* message = fresh.doc.AddMessage(row.press, row.release);
        EXPECT_EQ(fresh.Added(before), row.added);
        // A message comes back exactly when the row expects something added.
        EXPECT_EQ(message != nullptr, *row.added != '\0');
        // None of the refused rows presses where a new box would be made, so refusal leaves the
        // document unmodified here; the next test covers the case that does make a box.
        EXPECT_EQ(fresh.doc.IsModified(), message != nullptr);
        if (message)
            fresh.CheckInvariants(message);
    }
}

// The press at 204,150 falls on A's lifeline below A1 (95-125), so a box is made first; the
// release at x 480 lies between B (370-438) and C (570-638), so the message is refused and the box
// is removed again.
TEST_F(umlDiagSequenceMessageTest, AReleaseOutsideEveryColumnTakesTheNewBoxBack) {
    const std::size_t before = doc.GetObjects().size();
    EXPECT_EQ(doc.AddMessage({204, 150}, {480, 150}), nullptr);
    EXPECT_EQ(doc.GetObjects().size(), before);
    EXPECT_EQ(a->actBoxes, std::vector<umlSdActBox*>{a1});
    // The box was added and removed.
    EXPECT_TRUE(doc.IsModified());
}

// A message ending on C's head reports C as its target, and one ending on box B1 reports B, the
// box's owner.
TEST_F(umlDiagSequenceMessageTest, NewMessagesTellTheirObjects) {
    umlSdMessage* toHead = doc.AddMessage({204, 110}, {604, 300});
    ASSERT_NE(toHead, nullptr);
    EXPECT_EQ(toHead->GetFromObject(), a);
    EXPECT_EQ(toHead->GetToObject(), c);
    umlSdMessage* toBox = doc.AddMessage({204, 115}, {404, 300});
    ASSERT_NE(toBox, nullptr);
    EXPECT_EQ(toBox->GetToObject(), b);
}

} // namespace
