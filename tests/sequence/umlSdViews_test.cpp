/*
 * Draws sequence elements through a wxMemoryDC into an offscreen 500 by 400 bitmap, made current
 * through gCurrentDC, then reads the pixels back. The tests check lifelines, head sizes, box
 * placement, end-of-life crosses, message heads and labels, and a box's reach and clip visibility.
 * gSdCanvasHeight and gZoomScale are globals that rows change, so the constructor and destructor
 * reset them and no test inherits another's values.
 */
#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include "classdiagram/cdCanvas.h"
#include "sequenceTestSupport.h"

namespace {

// Renders on a canvas of its own so the pixels can be read back.
class umlSdViewsTest : public ::testing::Test {
protected:
    umlSdViewsTest() : bitmap(500, 400, 24) {
        dc.SelectObject(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        gCurrentDC = &dc;
        gSdCanvasHeight = 0;
        gZoomScale = 1.0;
    }
    ~umlSdViewsTest() override {
        gSdCanvasHeight = 0;
        gZoomScale = 1.0;
    }

    // The bitmap is released from the DC for the conversion, then selected again so later drawing
    // still lands in it.
    wxImage Image() {
        dc.SelectObject(wxNullBitmap);
        wxImage image = bitmap.ConvertToImage();
        dc.SelectObject(bitmap);
        return image;
    }
    // Whether any pixel of column x between y0 and y1 is dark.
    bool DarkInColumn(const wxImage& image, int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            if (IsDark(image, x, y))
                return true;
        return false;
    }

    // Built before the bitmap and DC, and the views draw through gCurrentDC, which the constructor
    // points at dc.
    SdCanvas canvas; // the tools and fonts; drawing goes to dc below
    wxBitmap bitmap;
    wxMemoryDC dc;
    umlDiagSequence doc;
};

// Column 134 is the middle of a head spanning x 100 to 168. The line ends at the canvas height
// divided by the zoom: at zoom 1 it reaches 400, past y 150 and y 300. At zoom 2 it reaches 400 /
// 2 = 200, so y 150 is dark but y 300 is not. With no height the reach runs from y 0 to the head's
// bottom at 54.
TEST_F(umlSdViewsTest, TheLifelineRunsDownToTheCanvasHeightAtTheZoom) {
    gSdStyle.ResetDC();
    umlSdObject* object = PlaceObject(doc, "A", {100, 20}, {168, 54});
    // What the window culls its repaints by holds the head and the whole line, which runs up
    // through the head while the drawing has no height.
    const struct {
        int canvasHeight;
        double zoom;
        bool reaches150, reaches300;
        wxRect reach;
    } rows[] = {{400, 1.0, true, true, wxRect(wxPoint(100, 20), wxPoint(168, 400))},
                {400, 2.0, true, false, wxRect(wxPoint(100, 20), wxPoint(168, 200))},
                {0, 1.0, false, false, wxRect(wxPoint(100, 0), wxPoint(168, 54))}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.canvasHeight);
        dc.Clear();
        gSdCanvasHeight = row.canvasHeight;
        gZoomScale = row.zoom;
        object->DrawForExport();
        const wxImage image = Image();
        EXPECT_EQ(DarkInColumn(image, 134, 140, 160), row.reaches150);
        EXPECT_EQ(DarkInColumn(image, 134, 290, 310), row.reaches300);
        EXPECT_TRUE(IsDark(image, 100, 40)) << "the head's left edge";
        EXPECT_EQ(object->GetView()->GetReach(), row.reach);
    }
}

// AddObject at (200, 50) puts the head's top-left at (170, 50). Clearing the class name empties
// the ":aClass" label, and the head then shrinks by exactly one umlSdLineHeight(true, false).
TEST_F(umlSdViewsTest, AClassNameMakesTheHeadTwoLinesHighWithALabel) {
    gSdStyle.ResetDC();
    umlSdObject* object = doc.AddObject({200, 50});
    EXPECT_EQ(object->GetTopLeft(), wxPoint(170, 50));
    const int twoLines = object->GetBottomRight().y - object->GetTopLeft().y;
    EXPECT_GE(object->GetBottomRight().x - object->GetTopLeft().x, 68);
    EXPECT_EQ(dynamic_cast<umlSdObjectView*>(object->GetView())->label, ":aClass");
    object->className.clear();
    object->RecalcSize();
    EXPECT_EQ(dynamic_cast<umlSdObjectView*>(object->GetView())->label, "");
    const int oneLine = object->GetBottomRight().y - object->GetTopLeft().y;
    EXPECT_EQ(twoLines - oneLine, umlSdLineHeight(true, false));
}

// A 40-character name widens the head by more than 10 pixels. A selected object moves its box
// right by half the growth, for example 196 + 40 / 2 = 216 when it grows by 40; an unselected one
// leaves the box at 196.
TEST_F(umlSdViewsTest, WideningASelectedObjectRecentresItsBoxes) {
    gSdStyle.ResetDC();
    for (bool selected : {true, false}) {
        SCOPED_TRACE(selected);
        umlSdObject* object = PlaceObject(doc, "A", {170, 50}, {238, 84});
        umlSdActBox* box = PlaceBox(object, 95);
        object->Select(selected);
        object->objectName = std::string(40, 'W');
        object->RecalcSize();
        const int widened = object->GetBottomRight().x - 238;
        ASSERT_GT(widened, 10);
        EXPECT_EQ(box->GetTopLeft().x, 196 + (selected ? widened / 2 : 0));
    }
}

// The cross is checked 7 pixels either side of the box's bottom-left corner, dark only when
// endLife is set. The pixel 14 to the right stays white, so the cross is not centred under the
// box.
TEST_F(umlSdViewsTest, AnEndOfLifeCrossSitsOnTheBoxsBottomLeftCorner) {
    gSdStyle.ResetDC();
    umlSdObject* object = PlaceObject(doc, "A", {100, 20}, {168, 54});
    umlSdActBox* box = PlaceBox(object, 100);
    const int left = box->GetTopLeft().x, bottom = box->GetBottomRight().y;
    for (bool endLife : {false, true}) {
        SCOPED_TRACE(endLife);
        dc.Clear();
        box->endLife = endLife;
        box->DrawForExport();
        const wxImage image = Image();
        EXPECT_EQ(IsDark(image, left - 7, bottom - 7), endLife);
        EXPECT_EQ(IsDark(image, left - 7, bottom + 7), endLife);
        EXPECT_EQ(IsDark(image, left + 7, bottom + 7), endLife);
        EXPECT_TRUE(IsWhite(image, left + 14, bottom + 7)) << "not centred under the box";
    }
}

// Whether umlSdIsVisible honours the clip depends on the view's mode. In paint mode a box at y 200
// is hidden by a clip covering y 0 to 100 and shown by one covering y 150 to 250; export mode
// ignores the clip. The mode is returned to idle at the end.
TEST_F(umlSdViewsTest, OnlyPaintingSkipsABoxOutsideTheClip) {
    umlSdObject* object = PlaceObject(doc, "A", {100, 20}, {168, 54});
    umlSdActBox* box = PlaceBox(object, 200);
    auto* view = dynamic_cast<myDrawableView*>(box->GetView());
    umlSdObjView& sdView = *umlToSdObjView(view);
    dc.SetClippingRegion(0, 0, 500, 100);
    view->SetMode(myModePaint);
    EXPECT_FALSE(umlSdIsVisible(sdView));
    view->SetMode(myModeExport);
    EXPECT_TRUE(umlSdIsVisible(sdView));
    dc.DestroyClippingRegion();
    dc.SetClippingRegion(0, 150, 500, 100);
    view->SetMode(myModePaint);
    EXPECT_TRUE(umlSdIsVisible(sdView));
    view->SetMode(myModeIdle);
    dc.DestroyClippingRegion();
}

// For each kind, pixels near the tip show whether the head is filled and whether its lower wing
// exists. A run of more than 10 white pixels on the line between x 120 and 240 marks the gaps of a
// dashed line. Only the return kind has gaps, only the synchronous head is filled, and the red
// foreground is still exported in black.
TEST_F(umlSdViewsTest, MessageKindsDrawTheirHeadsAndLines) {
    gSdStyle.ResetDC();
    PlaceObject(doc, "A", {20, 20}, {88, 54});
    PlaceObject(doc, "B", {320, 20}, {388, 54});
    umlSdMessage* message = doc.AddMessage({54, 100}, {354, 100});
    ASSERT_NE(message, nullptr);
    const int tip = message->GetPoint(1)->x;
    const struct {
        int kind;
        bool filledHead, gapsInLine;
    } rows[] = {{sdMessGeneric, false, false},
                {sdMessSync, true, false},
                {sdMessAsync, false, false},
                {sdMessReturn, false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        dc.Clear();
        message->messType = row.kind;
        message->SetForegroundColour(myColor(255, 0, 0));
        message->DrawForExport();
        const wxImage image = Image();
        EXPECT_EQ(IsDark(image, tip - 6, 102), row.filledHead) << "inside the head";
        int white = 0;
        for (int x = 120; x < 240; ++x)
            white += IsWhite(image, x, 100);
        EXPECT_EQ(white > 10, row.gapsInLine);
        EXPECT_TRUE(IsDark(image, 150, 100) || row.gapsInLine) << "exported in black";
        // The asynchronous head has its upper wing only.
        EXPECT_EQ(DarkInColumn(image, tip - 8, 103, 106), row.kind != sdMessAsync);
    }
}

// The guard label is bracketed as "[WWWWWWWW]". In export mode the message text darkens rows 80 to
// 97 and the guard rows 103 to 120 over the first 55 pixels after the start; outline mode draws
// neither label.
TEST_F(umlSdViewsTest, TheMessageTextStandsAboveAndTheGuardBelowTheLine) {
    gSdStyle.ResetDC();
    PlaceObject(doc, "A", {20, 20}, {88, 54});
    PlaceObject(doc, "B", {320, 20}, {388, 54});
    umlSdMessage* message = doc.AddMessage({54, 100}, {354, 100});
    ASSERT_NE(message, nullptr);
    message->message = "WWWWWWWW";
    message->guardCond = "WWWWWWWW";
    message->RecalcSize();
    EXPECT_EQ(dynamic_cast<umlSdMessageView*>(message->GetView())->label, "[WWWWWWWW]");
    const int start = message->GetPoint(0)->x;
    for (int mode : {myModeExport, myModeOutline}) {
        SCOPED_TRACE(mode);
        dc.Clear();
        if (mode == myModeExport)
            message->DrawForExport();
        else
            message->DrawOutline();
        const wxImage image = Image();
        const bool labels = mode == myModeExport;
        bool above = false, below = false;
        for (int x = start + 5; x < start + 60; ++x) {
            above = above || DarkInColumn(image, x, 80, 97);
            below = below || DarkInColumn(image, x, 103, 120);
        }
        EXPECT_EQ(above, labels);
        EXPECT_EQ(below, labels);
    }
}

} // namespace
