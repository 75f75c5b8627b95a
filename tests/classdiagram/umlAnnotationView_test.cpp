#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "cdCanvas.h"
#include "classdiagram/umlNote.h"
#include "classdiagram/umlNoteLink.h"
#include "classdiagram/umlNoteView.h"
#include "classdiagram/umlRect.h"
#include "classdiagram/umlText.h"
#include "framework/myDrawableView.h"
#include "framework/myTextConv.h"

namespace {

class ColorsOff {
public:
    ColorsOff() : kept(gUseColors) { gUseColors = false; }
    ~ColorsOff() { gUseColors = kept; }

private:
    bool kept;
};

// Whether any pixel of the rectangle is painted.
bool AnyPainted(const wxImage& image, const wxRect& area) {
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            if (!IsWhite(image, x, y))
                return true;
    return false;
}

// The lines "line 0", "line 1", ... up to count - 1, joined by newlines: later ones are wider.
std::string NumberedLines(size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += (i ? "\nline " : "line ") + std::to_string(i);
    return text;
}

// The box and the picture of an annotation with the text, measured and drawn in the box's
// corner; drawn in the given box instead when there is one.
template <class Annotation>
std::pair<wxRect, wxImage> MeasuredAndDrawn(CdCanvas& canvas, const std::string& text,
                                            const wxRect& box = wxRect()) {
    Annotation annotation;
    annotation.description = text;
    annotation.CreateView();
    annotation.MoveBy(20, 20);
    annotation.RecalcSize();
    int left, right, top, bottom;
    annotation.GetBounds(&left, &right, &top, &bottom);
    if (!box.IsEmpty())
        annotation.SetRect(box.GetTopLeft(), box.GetBottomRight());
    canvas.Dc().Clear();
    annotation.DrawForExport();
    return {wxRect(wxPoint(left, top), wxPoint(right, bottom)), canvas.Image()};
}

} // namespace

TEST(umlNoteView, DrawsFoldOutlineAndLinesWithoutClipping) {
    ColorsOff colors;
    CdCanvas canvas;
    umlNote note;
    note.SetRect(wxPoint(20, 20), wxPoint(80, 120)); // narrower than its first line
    note.description = "WWWWWWWWWWWWWWWWWWWW\n\nW";
    note.SetBackgroundColour(myColor(255, 255, 255));
    note.CreateView();
    note.GetView()->BeginDraw();
    const int lh = umlLineHeight(false, false); // in the notes font
    note.GetView()->EndDraw();
    note.DrawForExport();
    const wxImage image = canvas.Image();
    EXPECT_TRUE(IsDark(image, 20, 60));                      // left edge
    EXPECT_TRUE(IsWhite(image, 79, 21));                     // the cut-off corner
    EXPECT_TRUE(IsDark(image, 72, 24));                      // the fold's vertical edge
    EXPECT_TRUE(IsDark(image, 76, 28));                      // the fold's lower edge
    EXPECT_TRUE(AnyPainted(image, wxRect(100, 28, 60, lh))); // the long line runs out of the box
    EXPECT_FALSE(AnyPainted(image, wxRect(22, 28 + lh, 50, lh))); // the empty middle line
    EXPECT_TRUE(AnyPainted(image, wxRect(22, 28 + 2 * lh, 20, lh)));
}

TEST(umlNoteView, OtherKindsSelectTheirOwnFonts) {
    CdCanvas canvas;
    myDrawStyle other;
    other.SetNoteFont(wxFont(wxFontInfo(14).Family(wxFONTFAMILY_ROMAN)));
    other.SetFont(wxFont(wxFontInfo(12).Family(wxFONTFAMILY_TELETYPE)));
    umlNote note;
    umlNoteView view(&note, other);
    view.BeginDraw();
    EXPECT_EQ(canvas.Dc().GetFont(), *other.noteFont);
    view.EndDraw();
    EXPECT_EQ(canvas.Dc().GetFont(), *other.font);

    umlNoteView classDiagramView(&note);
    classDiagramView.BeginDraw();
    EXPECT_EQ(canvas.Dc().GetFont(), *gCdNoteFont);
    classDiagramView.EndDraw();
    EXPECT_EQ(canvas.Dc().GetFont(), *gCdFont);
    other.FreeFonts();
}

// Lines past those that can show are neither measured (the wider ones further down leave the
// width alone) nor drawn, while the height still counts every line.
TEST(umlNoteView, OnlyTheLinesThatCanShowAreMeasuredAndDrawn) {
    ColorsOff colors;
    CdCanvas canvas;
    const auto shown = MeasuredAndDrawn<umlNote>(canvas, NumberedLines(kMaxShownLines));
    const auto all = MeasuredAndDrawn<umlNote>(canvas, NumberedLines(100000), shown.first);
    EXPECT_EQ(all.first.GetWidth(), shown.first.GetWidth());
    EXPECT_GT(all.first.GetHeight(), 50 * shown.first.GetHeight());
    EXPECT_TRUE(SamePixels(all.second, shown.second));
}

TEST(umlNoteView, PaintSkipsNotesOutsideTheClip) {
    CdCanvas canvas;
    umlNote note;
    note.SetRect(wxPoint(20, 20), wxPoint(80, 60));
    note.CreateView();
    umlNoteView* view = dynamic_cast<umlNoteView*>(note.GetView());
    view->SetMode(myModePaint);
    struct Case {
        wxRect clip;
        bool visible;
    } cases[] = {{wxRect(100, 100, 50, 50), false},
                 {wxRect(80, 60, 50, 50), true}, // touching the corner counts
                 {wxRect(0, 0, 400, 19), false}};
    for (const Case& tc : cases) {
        canvas.Dc().SetClippingRegion(tc.clip);
        EXPECT_EQ(view->IsInClip(), tc.visible) << tc.clip.x << "," << tc.clip.y;
        canvas.Dc().DestroyClippingRegion();
    }
    view->SetMode(myModeIdle);
}

TEST(umlTextView, DrawsAtTheTopLeftCornerAndRestoresTheFont) {
    ColorsOff colors;
    CdCanvas canvas;
    const wxFont before = canvas.Dc().GetFont();
    umlText text;
    text.description = "Text";
    text.CreateView();
    text.MoveBy(50, 50);
    text.RecalcSize();
    text.DrawForExport();
    EXPECT_EQ(canvas.Dc().GetFont().GetPointSize(), before.GetPointSize());
    EXPECT_EQ(canvas.Dc().GetFont().GetWeight(), before.GetWeight());
    int left, right, top, bottom;
    text.GetBounds(&left, &right, &top, &bottom);
    const wxImage image = canvas.Image();
    EXPECT_TRUE(AnyPainted(image, wxRect(left, top, right - left, bottom - top)));
    EXPECT_FALSE(AnyPainted(image, wxRect(0, 0, 400, 50)));
    EXPECT_FALSE(AnyPainted(image, wxRect(right + 1, 0, 50, 300)));
}

// A free text goes to the toolkit whole, as one text of many lines: only the lines that can
// show are measured and drawn.
TEST(umlTextView, OnlyTheLinesThatCanShowAreMeasuredAndDrawn) {
    ColorsOff colors;
    CdCanvas canvas;
    const auto shown = MeasuredAndDrawn<umlText>(canvas, NumberedLines(kMaxShownLines));
    const auto all = MeasuredAndDrawn<umlText>(canvas, NumberedLines(100000));
    EXPECT_EQ(all.first, shown.first);
    EXPECT_TRUE(SamePixels(all.second, shown.second));
}

TEST(umlRectView, DrawsADottedFrameThatIsNeverFilled) {
    struct Case {
        bool selected;
        bool colors;
        bool red;
    } cases[] = {
        {false, false, false}, {true, false, true}, {false, true, false}, {true, true, true}};
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.selected << tc.colors);
        const bool kept = gUseColors;
        gUseColors = tc.colors;
        CdCanvas canvas;
        umlRect frame;
        frame.SetRect(wxPoint(20, 20), wxPoint(220, 120));
        frame.SetBackgroundColour(myColor(0, 255, 0));
        frame.CreateView();
        frame.Select(tc.selected);
        frame.Draw();
        const wxImage image = canvas.Image();
        gUseColors = kept;
        EXPECT_TRUE(IsWhite(image, 120, 70));
        int painted = 0, white = 0;
        for (int x = 30; x < 210; ++x) {
            if (IsWhite(image, x, 20))
                ++white;
            else if (tc.red ? image.GetRed(x, 20) > 200 && image.GetGreen(x, 20) < 60
                            : IsDark(image, x, 20))
                ++painted;
        }
        EXPECT_GT(painted, 30);
        EXPECT_GT(white, 30); // dotted
    }
}

TEST(umlNoteLinkView, DrawsADottedLineWithoutHeads) {
    ColorsOff colors;
    CdCanvas canvas;
    umlNoteLink link;
    link.AddPoint(wxPoint(20, 50));
    link.AddPoint(wxPoint(220, 50));
    link.CreateView();
    link.DrawForExport();
    const wxImage image = canvas.Image();
    int painted = 0;
    for (int x = 20; x < 220; ++x)
        painted += IsDark(image, x, 50);
    EXPECT_GT(painted, 30);
    EXPECT_LT(painted, 170);
    EXPECT_FALSE(AnyPainted(image, wxRect(200, 40, 30, 8))); // no head at the end
    EXPECT_FALSE(AnyPainted(image, wxRect(10, 52, 30, 8)));  // nor at the start
}
