/*
 * Checks the drawing state that the class-diagram object views put on the shared test DC, and the
 * helpers in umlCdDrawTools. BeginDraw chooses text colour, pen, brush and the global gCdLinePen
 * from the view's mode, its selection and gUseColors. EndDraw puts the pen back to black and the
 * brush to transparent. Other tests cover clipping by mode, text measuring with and without the
 * default zoom, the font and reset hooks, colour building from ints, and finding the object-view
 * part of a drawable's view.
 */
#include "classdiagram/umlObjView.h"

#include <gtest/gtest.h>

#include "cdViewTest.h"
#include "classdiagram/umlCdDrawTools.h"
#include "classdiagram/umlObj.h"
#include "classdiagram/umlRelations.h"

namespace {

// Fixture for one object node and its view, using the dc that CdViewTest provides; the node's blue
// background and green foreground show up whenever colours are in use.
class umlObjViewTest : public CdViewTest {
protected:
    // node is declared before view, so it is already constructed when its address is handed to the
    // view.
    umlObjViewTest() : view(&node) {
        node.SetBackgroundColour(myColor(0, 0, 255));
        node.SetForegroundColour(myColor(0, 128, 0));
    }

    umlObjNode node;
    umlObjNodeView view;
};

// The node's two myColors in wxColour form, so table rows can be compared directly with what the
// DC reports.
const wxColour kBlue(0, 0, 255);
const wxColour kGreen(0, 128, 0);

} // namespace

// With colours on, an unselected view in Draw takes the node's green for text and pen and its blue
// for the brush. Selection in Draw or Paint turns text and pen red. Export stays green and blue
// even when selected. Erase paints everything white. Without colours the view falls back to black
// on white.
TEST_F(umlObjViewTest, ToolsByModeSelectionAndColours) {
    const struct {
        int mode;
        bool selected;
        bool colours;
        wxColour text, pen, brush;
        const wxPen* linePen;
    } table[] = {
        {myModeDraw, true, true, *wxRED, *wxRED, kBlue, wxRED_PEN},
        {myModePaint, true, false, *wxRED, *wxRED, *wxWHITE, wxRED_PEN},
        {myModeDraw, false, true, kGreen, kGreen, kBlue, wxBLACK_PEN},
        {myModePaint, false, false, *wxBLACK, *wxBLACK, *wxWHITE, wxBLACK_PEN},
        {myModeExport, true, true, kGreen, kGreen, kBlue, wxBLACK_PEN},
        {myModePlain, true, false, *wxBLACK, *wxBLACK, *wxWHITE, wxBLACK_PEN},
        {myModeErase, true, true, *wxWHITE, *wxWHITE, *wxWHITE, wxWHITE_PEN},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << "mode " << row.mode << " selected " << row.selected
                                        << " colours " << row.colours);
        // Set for each row, because BeginDraw reads the global flag at the moment it is called.
        gUseColors = row.colours;
        // Cleared first so the check below sees the pen this BeginDraw set, not one left over from
        // the previous row.
        gCdLinePen = nullptr;
        view.SetMode(row.mode);
        view.SetSelected(row.selected);
        view.BeginDraw();
        EXPECT_EQ(dc.GetTextForeground(), row.text);
        EXPECT_EQ(dc.GetPen().GetColour(), row.pen);
        EXPECT_EQ(dc.GetPen().GetStyle(), wxPENSTYLE_SOLID);
        EXPECT_EQ(dc.GetBrush().GetColour(), row.brush);
        EXPECT_EQ(dc.GetBrush().GetStyle(), wxBRUSHSTYLE_SOLID);
        EXPECT_EQ(gCdLinePen, row.linePen);
        view.EndDraw();
        // EndDraw restores a black pen and a transparent brush whatever the mode was, so drawing
        // after a view does not inherit its fill.
        EXPECT_EQ(dc.GetPen().GetColour(), *wxBLACK);
        EXPECT_TRUE(dc.GetBrush().IsTransparent());
    }
}

// Preset distinctive values; the check is that BeginDraw in Idle or Outline mode leaves the text
// colour and gCdLinePen unchanged.
TEST_F(umlObjViewTest, IdleAndOutlineLeaveTheColoursAlone) {
    dc.SetTextForeground(kGreen);
    dc.SetBrush(wxBrush(kBlue));
    gCdLinePen = wxRED_PEN;
    for (int mode : {myModeIdle, myModeOutline}) {
        view.SetMode(mode);
        view.BeginDraw();
        EXPECT_EQ(dc.GetTextForeground(), kGreen);
        EXPECT_EQ(gCdLinePen, wxRED_PEN);
        view.EndDraw();
    }
    // After an outline the black pen and the brush stay.
    EXPECT_EQ(dc.GetPen().GetColour(), *wxBLACK);
}

// A link view switches the DC to an opaque background while it draws, so its label text covers the
// line, and EndDraw turns it back to transparent; a node view never turns it on.
TEST_F(umlObjViewTest, LinkLabelsGetAnOpaqueBackground) {
    umlDep dep;
    umlObjLinkView linkView(&dep);
    linkView.SetMode(myModeDraw);
    linkView.BeginDraw();
    EXPECT_EQ(dc.GetBackgroundMode(), wxBRUSHSTYLE_SOLID);
    linkView.EndDraw();
    EXPECT_EQ(dc.GetBackgroundMode(), wxBRUSHSTYLE_TRANSPARENT);

    view.SetMode(myModeDraw);
    view.BeginDraw();
    EXPECT_EQ(dc.GetBackgroundMode(), wxBRUSHSTYLE_TRANSPARENT);
    view.EndDraw();
}

TEST_F(umlObjViewTest, OnlyPaintingSkipsWhatLiesOutsideTheClippingBox) {
    // Arguments are x, y, width, height, so the box spans x 100..150 and y 50..90 with both edges
    // counted as inside.
    dc.SetClippingRegion(100, 50, 50, 40); // x 100..150, y 50..90
    const struct {
        int mode;
        wxPoint topLeft, bottomRight;
        bool visible;
    } table[] = {
        {myModePaint, {150, 60}, {180, 80}, true},  // touches the right edge
        {myModePaint, {151, 60}, {180, 80}, false}, // one pixel beyond it
        {myModePaint, {60, 20}, {100, 50}, true},   // touches a corner
        {myModePaint, {60, 91}, {120, 99}, false},  // below
        {myModeDraw, {151, 60}, {180, 80}, true},   {myModeExport, {0, 0}, {10, 10}, true},
    };
    // Only Paint tests the node's rectangle against the clip box; Draw and Export report visible
    // even for rectangles wholly outside it.
    for (const auto& row : table) {
        node.SetRect(row.topLeft, row.bottomRight);
        view.SetMode(row.mode);
        EXPECT_EQ(view.IsInClip(), row.visible) << row.mode << " " << row.topLeft.x;
    }
}

TEST_F(umlObjViewTest, TextMeasures) {
    const wxFont before = dc.GetFont();
    // The first flag asks for a measure at the default zoom and the second for bold; neither may
    // leave its font on the DC.
    const int height = umlLineHeight(false, false);
    EXPECT_GT(height, 0);
    EXPECT_EQ(umlLineHeight(true, false), height);
    EXPECT_TRUE(dc.GetFont().IsSameAs(before));
    // A bold line is at least as tall as a normal one, and the normal weight is back afterwards.
    EXPECT_GE(umlLineHeight(false, true), height);
    EXPECT_EQ(dc.GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);

    const std::string text = "Wide Wide";
    const int width = umlTextWidth(text, false, false, false);
    EXPECT_GT(width, 0);
    // The third argument makes the text bold and so wider; the fourth changes the font style,
    // which must also be undone afterwards.
    EXPECT_GT(umlTextWidth(text, false, true, false), width);
    EXPECT_EQ(dc.GetFont().GetWeight(), wxFONTWEIGHT_NORMAL);
    umlTextWidth(text, false, false, true);
    EXPECT_EQ(dc.GetFont().GetStyle(), wxFONTSTYLE_NORMAL);
    // An empty string measures zero whatever the flags are.
    EXPECT_EQ(umlTextWidth("", false, true, true), 0);
    // Model text is UTF-8: a non-ASCII letter is measured, not lost in conversion.
    const int letter = umlTextWidth("\xC3\xA4", false, false, false);
    EXPECT_GT(letter, 0);
    // Two copies of the same letter measure about twice one copy, allowing one pixel for rounding.
    EXPECT_NEAR(umlTextWidth("\xC3\xA4\xC3\xA4", false, false, false), 2 * letter, 1);
}

TEST_F(umlObjViewTest, MeasuresAtTheDefaultZoomKeepTheCurrentScale) {
    // Saved and restored at the end because these globals outlast the test.
    const double savedDefault = gDefaultZoomScale;
    const double savedZoom = gZoomScale;
    gDefaultZoomScale = 1.0;
    const int width = umlTextWidth("Measure me", false, false, false);
    const int height = umlLineHeight(false, false);

    // The window's zoom and the DC's user scale are set to different values on purpose; a
    // default-zoom measure has to ignore both and still return the width taken at scale 1.0.
    gZoomScale = 0.5; // what the window holds need not be what the DC has
    dc.SetUserScale(2.0, 2.0);
    EXPECT_EQ(umlTextWidth("Measure me", true, false, false), width);
    EXPECT_EQ(umlLineHeight(true, false), height);
    // Measuring may change the scale for a moment but has to hand the DC back at 2.0.
    double sx, sy;
    dc.GetUserScale(&sx, &sy);
    EXPECT_EQ(sx, 2.0);
    EXPECT_EQ(sy, 2.0);
    dc.SetUserScale(1.0, 1.0);
    gDefaultZoomScale = savedDefault;
    gZoomScale = savedZoom;
}

TEST_F(umlObjViewTest, HooksSetFontsAndResetTheDc) {
    // umlCdSetFont only records the font; it reaches the DC when umlCdResetDC runs.
    umlCdSetFont(wxFont(wxFontInfo(14).Family(wxFONTFAMILY_ROMAN)));
    dc.SetBrush(*wxRED_BRUSH);
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    dc.SetTextBackground(*wxBLUE);
    dc.SetFont(*wxSMALL_FONT);
    // Brush, background mode, background, text background and font are all dirtied first, so each
    // expectation below proves the reset itself set it.
    umlCdResetDC();
    EXPECT_TRUE(dc.GetBrush().IsTransparent());
    EXPECT_EQ(dc.GetBackgroundMode(), wxBRUSHSTYLE_TRANSPARENT);
    EXPECT_EQ(dc.GetBackground().GetColour(), *wxWHITE);
    EXPECT_EQ(dc.GetTextBackground(), *wxWHITE);
    EXPECT_EQ(dc.GetFont().GetPointSize(), 14);
    EXPECT_EQ(dc.GetFont().GetFamily(), wxFONTFAMILY_ROMAN);

    // Frees both the diagram font and the note font and leaves the globals null; a second call
    // with nothing left to free must be harmless.
    umlCdFreeFonts();
    EXPECT_EQ(gCdFont, nullptr);
    EXPECT_EQ(gCdNoteFont, nullptr);
    umlCdFreeFonts(); // nothing left to free
    // Puts a normal font back so later tests measure with it.
    umlCdSetFont(*wxNORMAL_FONT);
}

TEST(umlMakeColour, TakesTheLowBytes) {
    const int rgb[3] = {-1, 256, 300};
    // Only the low byte of each value is kept: -1 gives 255, 256 gives 0 and 300 gives 300 - 256 =
    // 44. The result is fully opaque.
    EXPECT_EQ(umlMakeColour(rgb), wxColour(255, 0, 44));
    EXPECT_EQ(umlMakeColour(rgb).Alpha(), wxALPHA_OPAQUE);
}

TEST(umlToCdObjView, FindsTheClassDiagramPart) {
    // A null view maps to null.
    EXPECT_EQ(umlToCdObjView(nullptr), nullptr);
    umlAgg agg;
    agg.CreateView();
    umlObjView* part = umlToCdObjView(agg.GetView());
    ASSERT_NE(part, nullptr);
    // The object-view part and the aggregation's drawable view are the same object, reached by a
    // cross-cast.
    EXPECT_EQ(dynamic_cast<myDrawableView*>(part), agg.GetView());
}
