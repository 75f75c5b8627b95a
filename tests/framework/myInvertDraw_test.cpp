/*
 * Checks that drawing between myBeginInvert and myEndInvert inverts the pixels it touches. Shapes
 * are drawn on a 24-bit memory bitmap over a known background and read back through Snapshot. One
 * test shows that a second identical pass restores every byte and that only outlines are drawn
 * whatever the brush; the other shows that plain drawing works again after myEndInvert.
 */
#include "framework/myInvertDraw.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace {

wxImage Snapshot(wxMemoryDC& dc, wxBitmap& bitmap) {
    // The bitmap is deselected while it is converted and selected again afterwards, so the test
    // can keep drawing on dc.
    dc.SelectObject(wxNullBitmap);
    wxImage image = bitmap.ConvertToImage();
    dc.SelectObject(bitmap);
    return image;
}

void DrawShapes(wxDC& dc) {
    dc.DrawLine(5, 5, 70, 40);
    dc.DrawRectangle(20, 10, 30, 25);
}

} // namespace

// The rubber bands of moves and resizes rely on this: drawing twice leaves no trace.
TEST(myInvertDraw, DrawingTwiceRestoresEveryPixel) {
    wxBitmap bitmap(80, 50, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(200, 100, 0)));
    dc.Clear();
    dc.SetPen(*wxGREEN_PEN);
    dc.DrawLine(0, 25, 80, 25);
    const wxImage before = Snapshot(dc, bitmap);

    for (const wxBrush* brush : {wxTRANSPARENT_BRUSH, wxBLUE_BRUSH}) {
        dc.SetBrush(*brush);
        myBeginInvert(dc, *wxBLACK_PEN);
        DrawShapes(dc);
        myEndInvert(dc);
        const wxImage once = Snapshot(dc, bitmap);
        // (20, 20) is on the rectangle's left edge, so one pass leaves the inverse of the
        // background there: 255 - 200, 255 - 100 and 255 - 0.
        EXPECT_EQ(once.GetRed(20, 20), 255 - 200);
        EXPECT_EQ(once.GetGreen(20, 20), 255 - 100);
        EXPECT_EQ(once.GetBlue(20, 20), 255);
        EXPECT_EQ(once.GetRed(35, 30), 200); // outlines only, whatever the brush

        dc.SetBrush(*brush);
        myBeginInvert(dc, *wxBLACK_PEN);
        DrawShapes(dc);
        myEndInvert(dc);
        const wxImage twice = Snapshot(dc, bitmap);
        // 80 * 50 * 3 is the RGB byte count of the whole image, so every pixel must match the
        // original.
        ASSERT_EQ(0, memcmp(before.GetData(), twice.GetData(), 80 * 50 * 3));
    }
}

TEST(myInvertDraw, OrdinaryDrawingResumesAfterwards) {
    wxBitmap bitmap(40, 40, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    myBeginInvert(dc, *wxBLACK_PEN);
    myEndInvert(dc);
    dc.SetPen(*wxRED_PEN);
    dc.DrawLine(0, 20, 40, 20);
    const wxImage image = Snapshot(dc, bitmap);
    EXPECT_EQ(wxColour(image.GetRed(20, 20), image.GetGreen(20, 20), image.GetBlue(20, 20)),
              *wxRED);
}
