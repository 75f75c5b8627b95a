/*
 * Checks how use case diagram elements draw by drawing them onto the fixture's canvas and testing
 * the colours of single pixels in the resulting image. Each check clears the canvas, draws one or
 * more elements of a fresh document, takes the image and samples points worked out from the
 * element's bounds or link points. The colour predicates are channel thresholds: red above 200
 * with the other channels below 80 for the selection colour, and the mirror of that for blue. The
 * green fill must match 128, 255, 128 exactly. The fixture restores the global colour switch
 * because one test turns it off.
 */
#include <gtest/gtest.h>

#include "framework/kindDocTest.h"
#include "usecase/umlDiagUseCase.h"
#include "usecase/umlUdAnnotations.h"
#include "usecase/umlUdLinks.h"
#include "usecase/umlUdNodes.h"

namespace {

// Thresholds rather than exact values, so a red stroke still counts when a channel is slightly off
// full strength.
bool IsRed(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80;
}

bool IsBlue(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) < 80 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) > 200;
}

// An exact match, so only solid fill counts; samples must stay clear of outlines and text.
bool IsGreenFill(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) == 128 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 128;
}

class umlUdViewsTest : public ::testing::Test {
protected:
    // NodesAreFilledInTheirColoursOrWhiteWithoutColours ends its loop with gUseColors false.
    // Restoring it here keeps later tests drawing in colour.
    ~umlUdViewsTest() override { gUseColors = true; }

    void Clear() { canvas.Dc().Clear(); }

    // Members are built in declaration order, so the canvas exists before doc is built; every test
    // reads what doc's elements drew through canvas.Image().
    KindStyleCanvas canvas{gUdStyle};
    umlDiagUseCase doc;
};

} // namespace

TEST_F(umlUdViewsTest, AnActorsHeadIsStrokedWithTheShapePenItsBodyInItsColour) {
    // The head's top is at the box's top, y 74, and x 91 is one pixel left of the box's left edge
    // at 92.
    umlUdActor* actor = doc.AddActor(wxPoint(100, 100)); // (92, 74)-(108, 126 + lh)
    actor->SetForegroundColour(myColor(0, 0, 255));
    // Each case picks the draw method through a member pointer, along with the predicates its head
    // and body must meet. Plain Draw paints a selected actor entirely red, while DrawForExport
    // draws it as if unselected.
    const struct {
        const char* name;
        bool selected;
        void (myDrawable::*draw)();
        bool (*head)(const wxImage&, int, int);
        bool (*body)(const wxImage&, int, int);
    } cases[] = {
        {"drawn", false, &myDrawable::Draw, IsDark, IsBlue},
        {"selected", true, &myDrawable::Draw, IsRed, IsRed},
        {"exported while selected", true, &myDrawable::DrawForExport, IsDark, IsBlue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        // The same actor is reused across cases, so its selection is set again before each draw.
        actor->Select(c.selected);
        (actor->*c.draw)();
        const wxImage image = canvas.Image();
        EXPECT_TRUE(c.head(image, 100, 74)) << "top of the head";
        // The head's inside stays green in every case, including while selected.
        EXPECT_TRUE(IsGreenFill(image, 100, 82)) << "inside the head";
        EXPECT_TRUE(c.body(image, 100, 100)) << "the body";
        EXPECT_TRUE(c.body(image, 91, 96)) << "the arms reach past the box";
    }
    // After deselecting and erasing, the body's pixel at 100, 100 must be white again.
    Clear();
    actor->Select(false);
    actor->Erase();
    EXPECT_TRUE(IsWhite(canvas.Image(), 100, 100));
}

TEST_F(umlUdViewsTest, NodesAreFilledInTheirColoursOrWhiteWithoutColours) {
    umlUdUseCase* useCase = doc.AddUseCase(wxPoint(100, 100));
    umlUdActorSys* system = doc.AddActorSys(wxPoint(300, 100));
    // Two passes, with colours on and then off; the filled pixels must follow the switch, while
    // the outlines stay dark in both passes.
    for (bool colours : {true, false}) {
        SCOPED_TRACE(colours);
        gUseColors = colours;
        Clear();
        useCase->Draw();
        system->Draw();
        const wxImage image = canvas.Image();
        const wxPoint centre = (useCase->GetTopLeft() + useCase->GetBottomRight()) / 2;
        EXPECT_EQ(IsGreenFill(image, centre.x, centre.y + 10), colours);
        EXPECT_EQ(IsWhite(image, centre.x, centre.y + 10), !colours);
        EXPECT_TRUE(IsDark(image, centre.x, useCase->GetTopLeft().y)) << "the ellipse";
        // One pixel inside the bounding box's corner lies outside the ellipse, so it stays white.
        EXPECT_TRUE(IsWhite(image, useCase->GetTopLeft().x + 1, useCase->GetTopLeft().y + 1))
            << "outside the ellipse";
        EXPECT_TRUE(IsDark(image, system->GetTopLeft().x, 110)) << "the box's frame";
        // Three pixels inside the box's left frame, at y 115, is fill, which is green only with
        // colours on.
        EXPECT_EQ(IsGreenFill(image, system->GetTopLeft().x + 3, 115), colours);
        EXPECT_TRUE(HasColourIn(image, wxRect(useCase->GetTopLeft(), wxSize(120, 20)), 0, 0, 0))
            << "the name";
    }
}

TEST_F(umlUdViewsTest, LinksDrawTheirLinesHeadsAndLabels) {
    umlUdUseCase* from = doc.AddUseCase(wxPoint(60, 150));
    umlUdUseCase* to = doc.AddUseCase(wxPoint(330, 150));
    // The relation is drawn from centre to centre. The test reads its stored points back rather
    // than reusing a and b, and it requires the line to be horizontal.
    const wxPoint a((from->GetTopLeft().x + from->GetBottomRight().x) / 2, 150);
    const wxPoint b((to->GetTopLeft().x + to->GetBottomRight().x) / 2, 150);
    umlUdUseCaseRel* rel = doc.AddUseCaseRel(a, b);
    ASSERT_NE(rel, nullptr);
    const int y = rel->GetPoint(0)->y;
    const int x0 = rel->GetPoint(0)->x, x1 = rel->GetPoint(1)->x;
    ASSERT_EQ(rel->GetPoint(1)->y, y);
    const int mid = (x0 + x1) / 2;
    // Two 60 by 17 boxes centred on the line's middle: one ends 3 pixels above the line, for the
    // stereotype, and one starts 3 pixels below it, for the description.
    const wxRect above(mid - 30, y - 20, 60, 17);
    const wxRect below(mid - 30, y + 3, 60, 17);

    rel->Draw();
    wxImage image = canvas.Image();
    int dark = 0, light = 0;
    // Fifteen pixels are skipped at each end so the arrow head is not counted; a dashed line
    // yields both dark and light pixels.
    for (int x = x0 + 15; x < x1 - 15; ++x)
        (IsDark(image, x, y) ? dark : light) += 1;
    EXPECT_GT(dark, 0);
    EXPECT_GT(light, 0) << "a relation's line is dashed";
    // Either of two adjacent rows is accepted for the head's slanted stroke.
    EXPECT_TRUE(IsDark(image, x1 - 6, y - 4) || IsDark(image, x1 - 6, y - 3))
        << "its open head is solid";
    EXPECT_TRUE(HasColourIn(image, above, 0, 0, 0)) << "<<include>>";
    EXPECT_FALSE(HasColourIn(image, below, 0, 0, 0)) << "no description";

    Clear();
    rel->descr = "if late";
    // With a description set, the outline still draws no label.
    rel->DrawOutline();
    image = canvas.Image();
    EXPECT_FALSE(HasColourIn(image, above, 0, 0, 0)) << "no label in outline";
    rel->DrawOutline();
    // The full draw after the outline calls shows the new description in the lower box.
    rel->Draw();
    EXPECT_TRUE(HasColourIn(canvas.Image(), below, 0, 0, 0)) << "the description below";

    Clear();
    // The relation is removed so that a generalisation can be added between the same two points.
    doc.Remove(rel);
    umlUdGen* gen = doc.AddGen(a, b);
    ASSERT_NE(gen, nullptr);
    gen->Draw();
    image = canvas.Image();
    // The tip sits at x1 - 1. Ten pixels back it is white inside the head, and at 16 back and 8 up
    // lies the base, so the head is a hollow triangle about 16 long.
    EXPECT_TRUE(IsDark(image, x1 - 1, y)) << "the head's tip";
    EXPECT_TRUE(IsWhite(image, x1 - 10, y - 2)) << "a hollow head";
    EXPECT_TRUE(IsDark(image, x1 - 16, y - 8)) << "the head's base";
}

TEST_F(umlUdViewsTest, AUseCaseNoteUsesTheUseCaseNotesFont) {
    umlUdNote* note = doc.AddNote(wxPoint(100, 100));
    note->description = "A remark of some length";
    note->RecalcSize();
    // The width with the default note font is measured first; a 16 point font must make the note
    // wider.
    const int small = note->GetBottomRight().x - note->GetTopLeft().x;
    umlUdSetNoteFont(wxFont(wxFontInfo(16).Family(wxFONTFAMILY_SWISS)));
    note->RecalcSize();
    EXPECT_GT(note->GetBottomRight().x - note->GetTopLeft().x, small);
    // Between BeginDraw and EndDraw the canvas uses the note font, and after EndDraw it is back on
    // the diagram's general font.
    note->GetView()->BeginDraw();
    EXPECT_EQ(canvas.Dc().GetFont(), *gUdNoteFont);
    note->GetView()->EndDraw();
    EXPECT_EQ(canvas.Dc().GetFont(), *gUdFont);
}
