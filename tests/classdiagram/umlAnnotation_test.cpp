/*
 * Tests the note, free-text, frame-rectangle and note-link elements of the class diagram: their
 * default size and placement, how they size themselves to their text, hit-testing, cloning, XML
 * records and the old text format. Each test builds an element directly, calls its sizing, saving
 * or loading methods and compares corner coordinates or record child names. Sizing tests need a
 * CdCanvas and a view, so the text can be measured. The helpers turn bounds into a comparable
 * vector, list an element's children and save and reload an element in memory.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <sstream>

#include "cdCanvas.h"
#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlNote.h"
#include "classdiagram/umlNoteLink.h"
#include "classdiagram/umlRect.h"
#include "classdiagram/umlText.h"
#include "framework/myDrawableView.h"

namespace {

// GetBounds fills left, right, top, bottom, but the vector is ordered left, top, right, bottom, so
// each expectation reads as the top-left corner followed by the bottom-right corner.
std::vector<int> Bounds(myDrawable& d) {
    int left, right, top, bottom;
    d.GetBounds(&left, &right, &top, &bottom);
    return {left, top, right, bottom};
}

// The separator is added only once a name is present, so an element with no children gives "" and
// a single child gives just its tag.
std::string ChildNames(const TiXmlElement* e) {
    std::string names;
    for (const TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
        names += std::string(names.empty() ? "" : ",") + c->Value();
    return names;
}

// Saves the element, reads the record into a fresh one of its class and returns that.
template <class Element> std::unique_ptr<Element> RoundTrip(Element& original) {
    TiXmlElement element("element");
    original.SaveXml(&element);
    // The copy is made with make_unique, so Element must be default-constructible. The record
    // stays in memory and is never printed or parsed as text.
    auto back = std::make_unique<Element>();
    back->LoadXml(&element);
    return back;
}

} // namespace

TEST(umlNote, DefaultsAndPlacement) {
    umlNote note;
    note.PlaceAt(wxPoint(100, 100));
    // The default note is 50 by 25, centred on the point: 100 - 25 = 75, 100 - 12 = 88 (half of
    // 25, rounded down), 75 + 50 = 125 and 88 + 25 = 113.
    EXPECT_EQ(Bounds(note), std::vector<int>({75, 88, 125, 113}));
    note.RecalcSize(); // a loaded note has no view to measure with yet
    EXPECT_EQ(Bounds(note), std::vector<int>({75, 88, 125, 113}));
    EXPECT_EQ(note.type, cdNote);
    EXPECT_EQ(*note.GetBackgroundColour(), myColor(255, 255, 128));
    EXPECT_TRUE(note.IsEditable());
    EXPECT_FALSE(note.IsResizable());
}

TEST(umlNote, FitsItsLines) {
    CdCanvas canvas;
    umlNote note;
    note.PlaceAt(wxPoint(100, 100));
    note.CreateView();
    // Measuring between BeginDraw and EndDraw uses the note view's font. The last check of the
    // test measures the same text outside drawing and finds it wider.
    note.GetView()->BeginDraw();
    const int line = umlLineHeight(true, false);
    const int wideWidth = umlTextWidth(std::string(30, 'W'), true, false, false);
    note.GetView()->EndDraw();
    ASSERT_LE(line, 13) << "the 8 point notes font should be small";

    // Height is the line count times the line height plus 12, but at least 25. Width is the widest
    // line plus 8, but at least 58. A trailing newline adds an empty line, so "x\n" counts two
    // lines; with a 13-pixel line that gives 2 * 13 + 12 = 38.
    struct Case {
        std::string text;
        int width;
        int height;
    } cases[] = {
        {"", 58, 25},
        {"x\n", 58, std::max(25, 2 * line + 12)},
        {"a\n\nb", 58, std::max(25, 3 * line + 12)},
        {"short\n" + std::string(30, 'W'), wideWidth + 8, std::max(25, 2 * line + 12)},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.text);
        note.description = tc.text;
        note.RecalcSize();
        // The top-left corner stays at (75, 88) in every case, so RecalcSize grows or shrinks the
        // note from that corner rather than around its centre.
        EXPECT_EQ(Bounds(note), std::vector<int>({75, 88, 75 + tc.width, 88 + tc.height}));
    }
    // Measured in the notes font, not the diagram font.
    EXPECT_LT(wideWidth, umlTextWidth(std::string(30, 'W'), true, false, false));
}

TEST(umlText, FitsItsTextInTheEnlargedBoldFont) {
    CdCanvas canvas;
    const int plain = umlTextWidth("Text", true, false, false);
    umlText text;
    EXPECT_EQ(text.type, cdText);
    text.CreateView();
    text.description = "";
    text.RecalcSize();
    // A text at the origin with no description has zero width, so its right edge is 0.
    EXPECT_EQ(Bounds(text)[2], 0);

    text.description = "Text";
    text.MoveBy(30, 40);
    text.RecalcSize();
    // The width is measured while the view is drawing, in the enlarged bold font, and this width
    // sets the box: (30, 40) to (30 + enlarged, 40 + line).
    text.GetView()->BeginDraw();
    const int enlarged = umlTextWidth("Text", true, false, false);
    const int line = umlLineHeight(true, false);
    text.GetView()->EndDraw();
    EXPECT_EQ(Bounds(text), std::vector<int>({30, 40, 30 + enlarged, 40 + line}));
    EXPECT_GT(enlarged, plain);
    // Drawing leaves the diagram font as it found it.
    EXPECT_EQ(umlTextWidth("Text", true, false, false), plain);
}

TEST(umlRect, HitsOnlyItsBorderBandAndGrabsNearTheCorners) {
    umlRect frame;
    frame.MoveBy(10, 10);
    frame.RecalcSize();
    // The default frame is 200 by 100 from its top-left corner, which MoveBy puts at (10, 10).
    EXPECT_EQ(Bounds(frame), std::vector<int>({10, 10, 210, 110}));
    // Only a band about three pixels wide along the border hits: (110, 12) hits and (110, 13)
    // misses. Handles are reported only near a corner: (13, 12) is a handle but (14, 11) is not.
    // Points inside the band's interior, such as (110, 60), and points outside the box miss.
    struct Case {
        wxPoint p;
        bool hit;
        bool handle;
    } cases[] = {
        {{11, 11}, true, true},    {{13, 12}, true, true},     {{14, 11}, true, false},
        {{110, 10}, true, false},  {{110, 12}, true, false},   {{110, 13}, false, false},
        {{110, 60}, false, false}, {{209, 109}, true, true},   {{207, 108}, true, true},
        {{9, 10}, false, false},   {{211, 111}, false, false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.p.x << "," << tc.p.y);
        // handle starts true, so a case that expects false shows that HitTest clears it rather
        // than leaving it untouched.
        bool handle = true;
        EXPECT_EQ(frame.HitTest(tc.p, &handle), tc.hit);
        EXPECT_EQ(handle, tc.handle);
        EXPECT_EQ(frame.Contains(tc.p), tc.hit);
    }
}

TEST(umlRect, RecalcReturnsToTheDefaultSizeAndCopiesKeepTheType) {
    umlRect frame;
    EXPECT_TRUE(frame.IsResizable());
    EXPECT_FALSE(frame.HasBackgroundColour());
    frame.SetRect(wxPoint(5, 6), wxPoint(400, 300));
    frame.description = "group";
    frame.RecalcSize();
    // SetRect had made the frame 395 by 294, but RecalcSize restores 200 by 100 while keeping the
    // top-left corner: (5, 6) to (205, 106).
    EXPECT_EQ(Bounds(frame), std::vector<int>({5, 6, 205, 106}));
    std::unique_ptr<myDrawable> clone(frame.Clone());
    umlRect* copy = dynamic_cast<umlRect*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type, cdRect);
    EXPECT_EQ(copy->description, "group");
    EXPECT_EQ(Bounds(*copy), Bounds(frame));
    // The clone copies the type, the description and the bounds, but not the view.
    EXPECT_EQ(copy->GetView(), nullptr);
}

TEST(umlNoteLink, HasNoDialogAndCopiesItsLine) {
    umlNoteLink link;
    EXPECT_EQ(link.type, cdNoteLink);
    EXPECT_FALSE(link.IsEditable());
    link.AddPoint(wxPoint(1, 2));
    link.AddPoint(wxPoint(30, 40));
    std::unique_ptr<myDrawable> clone(link.Clone());
    umlNoteLink* copy = dynamic_cast<umlNoteLink*>(clone.get());
    ASSERT_NE(copy, nullptr);
    // Both points added with AddPoint appear in the copy.
    EXPECT_EQ(copy->GetCount(), 2);
    EXPECT_EQ(copy->type, cdNoteLink);
}

TEST(umlAnnotationXml, RecordsRoundTrip) {
    umlNote note;
    note.PlaceAt(wxPoint(100, 100));
    note.description = "two\nlines";
    umlText text;
    text.description = "Title";
    text.SetRect(wxPoint(3, 4), wxPoint(50, 20));
    text.SetForegroundColour(myColor(10, 20, 30));
    umlRect frame;
    frame.SetRect(wxPoint(7, 8), wxPoint(300, 200));
    umlNoteLink link;
    link.description = "why";

    struct Case {
        myDrawable* element;
        const char* children;
    } cases[] = {
        {&note, "type,description,bgrColor,fgrColor,objId,ptul,ptdr,links,name"},
        {&text, "type,description,bgrColor,fgrColor,objId,ptul,ptdr,links,name"},
        {&frame, "type,description,bgrColor,fgrColor,objId,ptul,ptdr,links"},
        {&link, "type,description,bgrColor,fgrColor,objId,points,objStart,objEnd"},
    };
    const char* tags[] = {"UMLNOTE", "UMLTEXT", "UMLRECT", "UMLNOTELINK"};
    for (size_t i = 0; i < 4; ++i) {
        TiXmlElement element("element");
        cases[i].element->SaveXml(&element);
        EXPECT_EQ(ChildNames(&element), cases[i].children) << tags[i];
        EXPECT_STREQ(element.FirstChildElement("type")->GetText(), tags[i]);
    }

    auto noteBack = RoundTrip(note);
    EXPECT_EQ(noteBack->description, "two\nlines");
    EXPECT_EQ(Bounds(*noteBack), Bounds(note));
    // The note never set a background, so the default colour is also written and read back.
    EXPECT_EQ(*noteBack->GetBackgroundColour(), myColor(255, 255, 128));
    auto textBack = RoundTrip(text);
    EXPECT_EQ(textBack->description, "Title");
    EXPECT_EQ(*textBack->GetForegroundColour(), myColor(10, 20, 30));
    auto frameBack = RoundTrip(frame);
    // Loading keeps the saved corners and does not reset the frame to its default 200 by 100 size.
    EXPECT_EQ(Bounds(*frameBack), std::vector<int>({7, 8, 300, 200}));
    EXPECT_EQ(RoundTrip(link)->description, "why");
}

TEST(umlAnnotationLegacyText, NotesAndTextsDropTheModelLines) {
    // Stereotype and constraint lines, the description block, colours, number and geometry.
    const std::string record = "\nStereotype: x\nConstraint: y\nDescriptionLen: 5"
                               "\nDescription:Hello\nBackground 255 255 128\nForeground 0 0 0"
                               "\nObjId: 0\nTopLft 75 88\nBotRgt 125 113\nLinkCount: 0\n";
    umlNote note;
    std::istringstream noteIn(record);
    note.LoadText(noteIn);
    EXPECT_EQ(note.description, "Hello");
    EXPECT_EQ(Bounds(note), std::vector<int>({75, 88, 125, 113}));
    EXPECT_EQ(note.name, "");

    umlText text;
    std::istringstream textIn(record);
    text.LoadText(textIn);
    EXPECT_EQ(text.description, "Hello");
    EXPECT_EQ(*text.GetBackgroundColour(), myColor(255, 255, 128));

    // A frame has no record in the old format: nothing is read.
    umlRect frame;
    std::istringstream frameIn(record);
    frame.LoadText(frameIn);
    // tellg still at 0 shows that a frame's LoadText consumes none of the stream.
    EXPECT_EQ(frameIn.tellg(), 0);
}
