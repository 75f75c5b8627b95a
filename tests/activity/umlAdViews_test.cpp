/*
 * Draws activity elements onto the style canvas and checks chosen pixels. The checks cover solid
 * shapes, the export path, box fills with and without colours, the swim lane's reach at two zooms,
 * and link lines, heads and labels. Tests change the globals gUseColors, gZoomScale and
 * gAdCanvasHeight and the DC's user scale, and the fixture's destructor resets all four after each
 * test. Clear wipes the canvas between draws that are compared.
 */
#include <gtest/gtest.h>

#include "activity/umlAdLinks.h"
#include "activity/umlAdNodes.h"
#include "activity/umlDiagActivity.h"
#include "framework/kindDocTest.h"

namespace {

// Loose thresholds: any pixel with strong red and little green or blue counts as red.
bool IsRed(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80;
}

// Matches exactly (128, 255, 128), the fill that actions and objects show when colours are on.
bool IsGreenFill(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) == 128 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 128;
}

class umlAdViewsTest : public ::testing::Test {
protected:
    // Resets the shared drawing globals so that later tests draw with colours on, at zoom 1 and
    // with no set canvas height.
    ~umlAdViewsTest() override {
        gUseColors = true;
        gZoomScale = 1.0;
        gAdCanvasHeight = 0;
        canvas.Dc().SetUserScale(1.0, 1.0);
    }

    void Clear() { canvas.Dc().Clear(); }

    KindStyleCanvas canvas{gAdStyle};
    umlDiagActivity doc;
};

} // namespace

TEST_F(umlAdViewsTest, SolidShapesAreBlackOrRedWhateverTheirColours) {
    umlAdStart* start = doc.AddStart(wxPoint(50, 50));      // (40, 40)-(60, 60)
    umlAdForkJoin* bar = doc.AddForkJoin(wxPoint(150, 50)); // (115, 48)-(185, 53)
    umlAdEnd* end = doc.AddEnd(wxPoint(250, 50));           // (235, 35)-(265, 65)
    // A blue background is set so the test can show that solid parts ignore the element's colour.
    for (myDrawable* element : {static_cast<myDrawable*>(start), static_cast<myDrawable*>(bar),
                                static_cast<myDrawable*>(end)})
        element->SetBackgroundColour(myColor(0, 0, 255));
    // Unselected shapes draw dark and selected ones red, but export draws them dark even while
    // selected, so a picture never shows the selection.
    const struct {
        const char* name;
        bool selected;
        void (myDrawable::*draw)();
        bool (*solid)(const wxImage&, int, int);
    } cases[] = {
        {"drawn", false, &myDrawable::Draw, IsDark},
        {"selected", true, &myDrawable::Draw, IsRed},
        {"exported while selected", true, &myDrawable::DrawForExport, IsDark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        for (myDrawable* element : {static_cast<myDrawable*>(start), static_cast<myDrawable*>(bar),
                                    static_cast<myDrawable*>(end)}) {
            element->Select(c.selected);
            (element->*c.draw)();
        }
        const wxImage image = canvas.Image();
        EXPECT_TRUE(c.solid(image, 50, 50)) << "start";
        EXPECT_TRUE(c.solid(image, 150, 50)) << "bar";
        EXPECT_TRUE(c.solid(image, 250, 50)) << "the end point's centre";
        // The box (238, 48)-(242, 52) lies just inside the end point's left edge at 235, on the
        // ring, which keeps the blue set above.
        EXPECT_TRUE(HasColourIn(image, wxRect(238, 48, 4, 4), 0, 0, 255))
            << "the end point's ring keeps its colour";
    }
}

// A picture shows an end point as the screen does: its inner disc takes the fill of the solid
// shapes, but keeps the element's line colour around it.
TEST_F(umlAdViewsTest, AnEndPointIsExportedAsItIsDrawn) {
    umlAdEnd* end = doc.AddEnd(wxPoint(50, 50)); // (35, 35)-(65, 65)
    end->SetForegroundColour(myColor(0, 0, 255));
    end->SetBackgroundColour(myColor(0, 200, 0));
    // With colours on and with them off, draw and export must match pixel for pixel over the
    // square from 30 to 70, which covers the bounds 35 to 65 with a margin.
    for (bool colours : {true, false}) {
        SCOPED_TRACE(colours);
        gUseColors = colours;
        Clear();
        end->Draw();
        const wxImage drawn = canvas.Image();
        Clear();
        end->DrawForExport();
        const wxImage exported = canvas.Image();
        int differing = 0;
        for (int y = 30; y <= 70; ++y)
            for (int x = 30; x <= 70; ++x)
                differing += drawn.GetRed(x, y) != exported.GetRed(x, y) ||
                             drawn.GetGreen(x, y) != exported.GetGreen(x, y) ||
                             drawn.GetBlue(x, y) != exported.GetBlue(x, y);
        EXPECT_EQ(differing, 0);
        EXPECT_TRUE(IsDark(exported, 50, 50)) << "the inner disc";
        // The blue line colour shows on the ring only while gUseColors is on.
        EXPECT_EQ(HasColourIn(exported, wxRect(33, 48, 4, 4), 0, 0, 255), colours) << "the ring";
    }
}

TEST_F(umlAdViewsTest, BoxesAreFilledInTheirColoursOrWhiteWithoutColours) {
    umlAdAction* action = doc.AddAction(wxPoint(80, 80));  // (35, 65)-(135, 105)
    umlAdObject* object = doc.AddObject(wxPoint(250, 80)); // from (220, 60)
    umlAdBranch* branch = doc.AddBranch(wxPoint(80, 200)); // (55, 188)-(105, 213)
    action->activities = "Pay";
    for (bool colours : {true, false}) {
        SCOPED_TRACE(colours);
        gUseColors = colours;
        Clear();
        action->Draw();
        object->Draw();
        branch->Draw();
        const wxImage image = canvas.Image();
        // The point (125, 95) lies inside the action near its lower right, away from the text:
        // green with colours on, white with them off.
        EXPECT_EQ(IsGreenFill(image, 125, 95), colours) << "action";
        EXPECT_EQ(IsWhite(image, 125, 95), !colours);
        EXPECT_TRUE(IsDark(image, 85, 65)) << "the action's frame";
        EXPECT_TRUE(HasColourIn(image, wxRect(40, 70, 30, 15), 0, 0, 0)) << "its activities";
        EXPECT_EQ(IsGreenFill(image, 222, 98), colours) << "object";
        EXPECT_TRUE(HasColourIn(image,
                                wxRect(object->GetTopLeft() + wxPoint(1, 4),
                                       wxSize(object->GetBottomRight().x - 222, 30)),
                                0, 0, 0))
            << "its name and label";
        // A branch is never filled. The point (56, 190) lies inside its box (55, 188)-(105, 213)
        // but outside the diamond, near the top-left corner.
        EXPECT_TRUE(IsWhite(image, 80, 200)) << "an unfilled diamond";
        EXPECT_TRUE(IsDark(image, 55, 200)) << "its west corner";
        EXPECT_TRUE(IsWhite(image, 56, 190)) << "outside the diamond";
    }
}

TEST_F(umlAdViewsTest, ASwimLaneReachesTheCanvasHeightAtEveryZoom) {
    umlAdSwimLane* lane = doc.AddSwimLane(wxPoint(100, 40));
    // With a canvas height of 280, the lane's line runs from y 0 to 280 whatever the lane's own
    // point.
    gAdCanvasHeight = 280;
    lane->Draw();
    wxImage image = canvas.Image();
    EXPECT_TRUE(IsDark(image, 100, 5)) << "from the top of the canvas";
    EXPECT_TRUE(IsDark(image, 100, 275));
    EXPECT_TRUE(IsWhite(image, 100, 290)) << "to its bottom";
    // What the window culls its repaints by is the whole line, not the lane's empty box.
    EXPECT_EQ(lane->GetView()->GetReach(), wxRect(wxPoint(100, 0), wxPoint(100, 280)));

    Clear();
    // At zoom 2 the lane at x 100 lands at device x 200. Its reach halves to y 140 in logical
    // units, so it still ends at device y 280.
    gZoomScale = 2.0;
    canvas.Dc().SetUserScale(2.0, 2.0);
    lane->Draw();
    canvas.Dc().SetUserScale(1.0, 1.0);
    image = canvas.Image();
    EXPECT_TRUE(HasColourIn(image, wxRect(197, 270, 7, 6), 0, 0, 0))
        << "the zoomed lane still reaches the bottom";
    EXPECT_FALSE(HasColourIn(image, wxRect(197, 288, 7, 6), 0, 0, 0));
    EXPECT_EQ(lane->GetView()->GetReach(), wxRect(wxPoint(100, 0), wxPoint(100, 140)));
}

TEST_F(umlAdViewsTest, LinksDrawTheirLinesHeadsAndLabels) {
    umlAdAction* from = doc.AddAction(wxPoint(60, 150));
    umlAdAction* to = doc.AddAction(wxPoint(330, 150));
    umlAdTransition* t = doc.AddTransition(wxPoint(60, 150), wxPoint(330, 150));
    ASSERT_NE(t, nullptr);
    // Both actions sit at y 150, so the link is horizontal; the ASSERT guards the pixel arithmetic
    // below.
    const int y = t->GetPoint(0)->y;
    const int x0 = t->GetPoint(0)->x, x1 = t->GetPoint(1)->x;
    ASSERT_EQ(t->GetPoint(1)->y, y);
    const int mid = (x0 + x1) / 2;
    // A 60 by 17 box centred on the link's middle, ending 3 pixels above the line, where the
    // condition label goes.
    const wxRect above(mid - 30, y - 20, 60, 17);

    t->Draw();
    wxImage image = canvas.Image();
    EXPECT_TRUE(IsDark(image, mid, y)) << "a solid line";
    // The head sits just left of the end point x1; the same rows at the middle of the line stay
    // empty.
    EXPECT_TRUE(HasColourIn(image, wxRect(x1 - 10, y - 4, 7, 3), 0, 0, 0)) << "the head";
    EXPECT_FALSE(HasColourIn(image, wxRect(mid - 5, y - 4, 10, 3), 0, 0, 0)) << "nothing else";
    EXPECT_FALSE(HasColourIn(image, above, 0, 0, 0)) << "no condition, no label";

    Clear();
    t->transCond = "ok";
    // RecalcSize follows the new condition so the label is laid out before drawing.
    t->RecalcSize();
    t->Draw();
    EXPECT_TRUE(HasColourIn(canvas.Image(), above, 0, 0, 0)) << "[ok]";
    Clear();
    t->DrawOutline();
    EXPECT_FALSE(HasColourIn(canvas.Image(), above, 0, 0, 0)) << "no label in outline";
    t->DrawOutline();

    Clear();
    // The transition is removed and an object link is drawn from the first action's centre to a
    // new object.
    doc.Remove(t);
    umlAdObject* object = doc.AddObject(wxPoint(200, 260));
    umlAdObjLink* link = doc.AddObjLink(wxPoint(60, 150), wxPoint(200, 260));
    ASSERT_NE(link, nullptr);
    link->Draw();
    image = canvas.Image();
    int dark = 0, light = 0;
    const myPoint* a = link->GetPoint(0);
    const myPoint* b = link->GetPoint(1);
    // Samples points from 10% to 89% along the link. A sample counts as light only if it and its
    // right and lower neighbours are white, so a dashed line yields both dark and light samples.
    for (int i = 10; i < 90; ++i) {
        const int x = a->x + (b->x - a->x) * i / 100, yy = a->y + (b->y - a->y) * i / 100;
        (IsWhite(image, x, yy) && IsWhite(image, x + 1, yy) && IsWhite(image, x, yy + 1) ? light
                                                                                         : dark) +=
            1;
    }
    EXPECT_GT(dark, 0);
    EXPECT_GT(light, 0) << "an object link is dashed";
    (void)from;
    (void)to;
    (void)object;
}
