// The paint pass: what a painted canvas shows, probed pixel by pixel.
#include <wx/dcmemory.h>

#include "windowFixture.h"
#include "windows/umlWindowIds.h"

namespace {

// A single class at (100, 100), with its bounds captured before any input.
class umlBaseWindowPaintTest : public umlBaseWindowTest {
protected:
    void SetUp() override {
        umlBaseWindowTest::SetUp();
        a = AddClass(100, 100);
        boundsA = Bounds(a);
    }

    // The canvas as the paint pass draws it for the given update area.
    wxImage Paint(const wxRect& area = wxRect(0, 0, 600, 400)) {
        // The wxMemoryDC is destroyed before conversion, so the bitmap holds everything drawn into
        // it.
        wxBitmap picture(600, 400, 24);
        {
            wxMemoryDC dc(picture);
            // Only the given area is passed as the update region, so drawing is clipped to it.
            window->PaintCanvas(dc, wxRegion(area));
        }
        return picture.ConvertToImage();
    }
    static bool White(const wxImage& image, const wxPoint& p) {
        return image.GetRed(p.x, p.y) == 255 && image.GetGreen(p.x, p.y) == 255 &&
               image.GetBlue(p.x, p.y) == 255;
    }
    static bool Black(const wxImage& image, const wxPoint& p) {
        return image.GetRed(p.x, p.y) < 60 && image.GetGreen(p.x, p.y) < 60 &&
               image.GetBlue(p.x, p.y) < 60;
    }
    static bool Red(const wxImage& image, const wxPoint& p) {
        // Only red and green are checked, which is enough to tell the selection red from black and
        // from white.
        return image.GetRed(p.x, p.y) > 200 && image.GetGreen(p.x, p.y) < 60;
    }
    wxPoint LeftEdge() const { return wxPoint(boundsA.x, boundsA.y + boundsA.height / 2); }
    // Five pixels in from the left border and four up from the bottom, inside the fill.
    wxPoint Body() const { return wxPoint(boundsA.x + 5, boundsA.GetBottom() - 4); }

    umlClass* a = nullptr;
    wxRect boundsA;
};

} // namespace

TEST_F(umlBaseWindowPaintTest, ElementsAreDrawnAndTheSelectionInRed) {
    wxImage image = Paint();
    EXPECT_TRUE(Black(image, LeftEdge()));
    const myColor fill = *a->GetBackgroundColour();
    EXPECT_EQ(image.GetRed(Body().x, Body().y), fill.r);
    EXPECT_EQ(image.GetGreen(Body().x, Body().y), fill.g);
    EXPECT_TRUE(White(image, wxPoint(500, 300)));
    // Views measure text on the window's context again after the pass.
    ASSERT_NE(gCurrentDC, nullptr);
    EXPECT_GT(gCurrentDC->GetTextExtent("I").y, 0);

    Click(Body().x, Body().y);
    image = Paint();
    // Clicking selects a, and its border is then drawn in red.
    EXPECT_TRUE(Red(image, LeftEdge()));
}

TEST_F(umlBaseWindowPaintTest, AMoveShowsOnlyTheInvertedOutlineUntilRelease) {
    const wxPoint from = Body();
    Press(from.x, from.y);
    DragTo(from.x + 100, from.y + 150);
    wxImage image = Paint();
    // During the drag the element is erased at its old place and only its outline is drawn at the
    // new one.
    EXPECT_TRUE(White(image, LeftEdge())) << "erased where it was";
    EXPECT_TRUE(Black(image, LeftEdge() + wxPoint(100, 150))) << "outline where it goes";
    Release(from.x + 100, from.y + 150);
    image = Paint();
    EXPECT_TRUE(White(image, LeftEdge()));
    // After release the element is drawn at its new place, still selected and therefore red.
    EXPECT_TRUE(Red(image, LeftEdge() + wxPoint(100, 150)));
}

TEST_F(umlBaseWindowPaintTest, RubberBandIsDrawnInvertedWhileDragging) {
    Press(300, 250);
    DragTo(400, 350);
    wxImage image = Paint();
    // The band's starting corner is drawn dark, while its inside stays white.
    EXPECT_TRUE(Black(image, wxPoint(300, 250)));
    EXPECT_TRUE(White(image, wxPoint(350, 300)));
    Release(400, 350);
    image = Paint();
    EXPECT_TRUE(White(image, wxPoint(300, 250)));
}

TEST_F(umlBaseWindowPaintTest, OnlyTheUpdateRegionIsPaintedExceptAfterRefresh) {
    const wxRect elsewhere(400, 300, 50, 50);
    // A paint clipped to another area leaves a's edge unpainted.
    EXPECT_TRUE(White(Paint(elsewhere), LeftEdge()));
    // fullRepaint makes one paint ignore the region and draw everything.
    window->fullRepaint = true;
    EXPECT_TRUE(Black(Paint(elsewhere), LeftEdge()));
    EXPECT_TRUE(White(Paint(elsewhere), LeftEdge())) << "the next paint is clipped again";
}

TEST_F(umlBaseWindowPaintTest, ZoomShrinksTheDrawing) {
    for (int i = 0; i < 6; ++i)
        Command(ID_ZOOM_OUT);
    const wxImage image = Paint();
    // Probes a's left edge at half its coordinates. After six zoom-outs something is drawn there,
    // and nothing is drawn at the unzoomed place.
    const wxPoint half(boundsA.x / 2, (boundsA.y + boundsA.height / 2) / 2);
    EXPECT_FALSE(White(image, half));
    EXPECT_TRUE(White(image, LeftEdge()));
}
