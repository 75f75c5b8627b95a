/*
 * Builds a second diagram kind with its own element interface, view interface and draw style. The
 * four annotations are then made for that kind through the adapter templates, with type codes 7 to
 * 10. The tests check that each adapted element writes the annotation's own tag and record, takes
 * the kind's type code, view and dialog rule, clones correctly, and measures its notes in the
 * kind's notes font. The fixture gives gOtherStyle its fonts before each test and frees them
 * afterwards, while the CdCanvas member provides the DC.
 */
#include "classdiagram/umlAnnotationAdapter.h"

#include <memory>
#include <sstream>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "cdCanvas.h"
#include "classdiagram/umlNote.h"
#include "classdiagram/umlNoteLink.h"
#include "classdiagram/umlNoteLinkView.h"
#include "classdiagram/umlNoteView.h"
#include "classdiagram/umlRect.h"
#include "classdiagram/umlRectView.h"
#include "classdiagram/umlText.h"
#include "classdiagram/umlTextView.h"
#include "framework/myRecordIo.h"

namespace {

// A diagram kind as the further kinds are built: its element interface carries its own type
// code and writes its own tag, its views share its drawing style, and every element of it has
// a dialog.
myDrawStyle gOtherStyle;

class otherObj : public virtual myLoBaseInterface {
public:
    // The tests expect the annotation tags such as "UMLNOTE", not "OTHER", so the adapter's record
    // replaces what this writes.
    void SaveXml(TiXmlElement* element) override { myXmlWriteText(element, "type", "OTHER"); }
    void LoadXml(TiXmlElement*) override {}
    virtual bool IsEditable() const { return true; }
    // Starts at 0; the adapters set it to their template code, which the tests check.
    int type = 0;
};

class otherObjView : public virtual myLoBaseViewInterface {
public:
    // The views take their fonts and tools from gOtherStyle, so the kind draws in its own style.
    void BeginDraw() override { gOtherStyle.BeginDraw(*this); }
    void EndDraw() override { gOtherStyle.EndDraw(*this); }
};

class otherNoteView : public umlAnnotationViewAdapter<otherObjView, umlNoteView> {
public:
    // The note view is a class of its own so it can hand gOtherStyle to the adapter; the
    // notes-font test depends on this.
    explicit otherNoteView(umlNote* note) : umlAnnotationViewAdapter(note, gOtherStyle) {}
};
using otherNoteLinkView = umlAnnotationViewAdapter<otherObjView, umlNoteLinkView>;
using otherTextView = umlAnnotationViewAdapter<otherObjView, umlTextView>;
using otherRectView = umlAnnotationViewAdapter<otherObjView, umlRectView>;

// Each adapter names itself as the first argument and ends with the type code its objects must
// carry.
class otherNote : public umlAnnotationAdapter<otherNote, otherObj, umlNote, otherNoteView, 7> {};
class otherNoteLink
    : public umlAnnotationAdapter<otherNoteLink, otherObj, umlNoteLink, otherNoteLinkView, 8> {};
class otherText : public umlAnnotationAdapter<otherText, otherObj, umlText, otherTextView, 9> {};
class otherRect : public umlAnnotationAdapter<otherRect, otherObj, umlRect, otherRectView, 10> {};

class umlAnnotationAdapterTest : public ::testing::Test {
protected:
    // The canvas member is built before this body runs, so the class-diagram fonts are in place
    // before the kind's 20-point notes font is set.
    umlAnnotationAdapterTest() {
        gOtherStyle.SetNoteFont(wxFont(wxFontInfo(20).Family(wxFONTFAMILY_SWISS)));
        gOtherStyle.SetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS)));
        // Drawing tools are set up only once the fonts are set.
        gOtherStyle.InitDrawTools();
    }
    ~umlAnnotationAdapterTest() override { gOtherStyle.FreeFonts(); }

    CdCanvas canvas;
};

// Saves the element into a scratch record and returns the text of its "type" child, or "" when the
// child or its text is missing.
std::string TypeTag(myDrawable& element) {
    TiXmlElement record("element");
    element.SaveXml(&record);
    const TiXmlElement* type = record.FirstChildElement("type");
    return type && type->GetText() ? type->GetText() : "";
}

} // namespace

TEST_F(umlAnnotationAdapterTest,
       AdaptersKeepTheAnnotationsRecordsButTakeTheKindsCodeViewAndDialogs) {
    const struct {
        std::shared_ptr<myDrawable> element;
        int code;
        const char* tag;
    } rows[] = {
        {std::make_shared<otherNote>(), 7, "UMLNOTE"},
        {std::make_shared<otherNoteLink>(), 8, "UMLNOTELINK"},
        {std::make_shared<otherText>(), 9, "UMLTEXT"},
        {std::make_shared<otherRect>(), 10, "UMLRECT"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tag);
        // Both casts must succeed: each adapted element is both the kind's element and an
        // annotation.
        auto* kind = dynamic_cast<otherObj*>(row.element.get());
        auto* annotation = dynamic_cast<umlObj*>(row.element.get());
        ASSERT_TRUE(kind && annotation);
        EXPECT_EQ(kind->type, row.code);
        EXPECT_EQ(TypeTag(*row.element), row.tag);
        // The class diagram's note link has no dialog; the kind's rule holds for its own.
        EXPECT_TRUE(kind->IsEditable());
        // This returns true even for the note link.
        EXPECT_TRUE(annotation->IsEditable());

        annotation->description = "Remark";
        // A clone keeps the dynamic type, the type code and the description, but it has no view
        // until CreateView is called.
        std::unique_ptr<myDrawable> clone(row.element->Clone());
        EXPECT_EQ(typeid(*clone), typeid(*row.element));
        EXPECT_EQ(dynamic_cast<otherObj*>(clone.get())->type, row.code);
        EXPECT_EQ(dynamic_cast<umlObj*>(clone.get())->description, "Remark");
        EXPECT_EQ(clone->GetView(), nullptr);

        // The view made here must derive from the kind's view interface.
        row.element->CreateView();
        EXPECT_NE(dynamic_cast<otherObjView*>(row.element->GetView()), nullptr);
    }
}

TEST_F(umlAnnotationAdapterTest, AKindsNoteFitsInItsOwnNotesFont) {
    // The same text in an 8-point note and in a 20-point note: the note of this kind must measure
    // wider.
    umlNote classNote;
    otherNote note;
    int widths[2];
    umlNote* notes[] = {&classNote, &note};
    for (int i = 0; i < 2; ++i) {
        notes[i]->description = "A remark of some length";
        notes[i]->CreateView();
        notes[i]->RecalcSize();
        int left, right, top, bottom;
        notes[i]->GetBounds(&left, &right, &top, &bottom);
        widths[i] = right - left;
    }
    EXPECT_GT(widths[1], widths[0]);
    // BeginDraw selects the notes font, and EndDraw leaves the kind's main font in place rather
    // than the class diagram's.
    note.GetView()->BeginDraw();
    EXPECT_EQ(canvas.Dc().GetFont(), *gOtherStyle.noteFont);
    note.GetView()->EndDraw();
    EXPECT_EQ(canvas.Dc().GetFont(), *gOtherStyle.font);
}

TEST_F(umlAnnotationAdapterTest, RecordsReadBackThroughTheAnnotation) {
    otherText text;
    text.description = "Free & easy";
    // The '&' in the description checks that the saved record escapes the text and reads it back
    // intact.
    text.SetRect(wxPoint(10, 20), wxPoint(60, 35));
    TiXmlElement record("element");
    text.SaveXml(&record);
    otherText loaded;
    loaded.LoadXml(&record);
    EXPECT_EQ(loaded.description, "Free & easy");
    EXPECT_EQ(loaded.GetTopLeft(), wxPoint(10, 20));
    EXPECT_EQ(loaded.GetBottomRight(), wxPoint(60, 35));
    // The qualification picks the kind's type field rather than the annotation's own, and shows
    // that loading leaves the code at 9.
    EXPECT_EQ(loaded.otherObj::type, 9);
}
