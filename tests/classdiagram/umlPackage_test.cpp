/*
 * Tests umlPackage placement, sizing, display strings and cloning against the shared test DC.
 * Placing a new package at (200, 100) centres its default 100 x 60 box on that point. RecalcSize
 * widens the box to the widest text plus 10, with the name bold and the stereotype shown as
 * <<...>>. It grows the height by one line for each text shown, keeps the top-left corner fixed,
 * and never goes below 100 x 60.
 */
#include "classdiagram/umlPackage.h"

#include <memory>

#include <gtest/gtest.h>

#include "cdViewTest.h"
#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlObjView.h"

namespace {

class umlPackageTest : public CdViewTest {
protected:
    // Centring the 100 x 60 default on (200, 100) gives the corners (150, 70) and (250, 130) that
    // the tests expect.
    umlPackageTest() {
        package.PlaceAt(wxPoint(200, 100));
        package.CreateView();
    }

    // Measures as the package takes them: at the default zoom, in the font its view selects.
    int Width(const std::string& text, bool bold) { return umlTextWidth(text, true, bold, false); }
    // The first flag measures at the default zoom, as the package does, so expectations do not
    // depend on the current zoom.
    int Height(bool bold) { return umlLineHeight(true, bold); }

    // Box size taken from the corners.
    wxSize Size() const {
        return wxSize(package.GetBottomRight().x - package.GetTopLeft().x,
                      package.GetBottomRight().y - package.GetTopLeft().y);
    }

    umlPackage package;
};

} // namespace

TEST_F(umlPackageTest, NewPackage) {
    EXPECT_EQ(package.type, cdPackage);
    EXPECT_EQ(package.name, "NewPackage");
    EXPECT_EQ(*package.GetBackgroundColour(), myColor(128, 255, 128));
    EXPECT_FALSE(package.IsResizable());
    EXPECT_TRUE(package.IsEditable());
    EXPECT_EQ(package.GetTopLeft(), wxPoint(150, 70));
    EXPECT_EQ(package.GetBottomRight(), wxPoint(250, 130));
}

TEST_F(umlPackageTest, FitsItsTextsKeepingTheTopLeftCorner) {
    package.name = "Core";
    package.RecalcSize();
    EXPECT_EQ(package.GetTopLeft(), wxPoint(150, 70));
    EXPECT_EQ(Size(), wxSize(100, 60)); // short texts keep the default size

    package.name = "AnUncommonlyLongPackageName";
    package.RecalcSize();
    // A name wider than the default box sets the width: its bold width plus 10.
    EXPECT_EQ(Size().x, Width(package.name, true) + 10);

    package.stereotype = "a stereotype far wider than the name ever was";
    package.RecalcSize();
    EXPECT_EQ(Size().x, Width("<<" + package.stereotype + ">>", false) + 10);
    // Name line in bold plus the stereotype line plus 20, but never below the 60 minimum.
    EXPECT_EQ(Size().y, std::max(60, Height(true) + Height(false) + 20));
    EXPECT_EQ(package.GetTopLeft(), wxPoint(150, 70));
}

TEST_F(umlPackageTest, TallFontsGrowTheBoxByALinePerText) {
    umlCdSetFont(wxFont(wxFontInfo(20).Family(wxFONTFAMILY_SWISS)));
    // The new 20-point font reaches the DC only on reset, and both the package and the Height
    // helper measure with it.
    umlCdResetDC();
    package.stereotype = "s";
    package.constraint = "c";
    package.RecalcSize();
    const int expected = Height(true) + 2 * Height(false) + 20;
    // Guards that the font is tall enough for the sum to exceed 60, so the minimum cannot hide a
    // missing line.
    ASSERT_GT(expected, 60);
    EXPECT_EQ(Size().y, expected);
    umlObjView* view = umlToCdObjView(package.GetView());
    ASSERT_NE(view, nullptr);
    // RecalcSize also refreshes the view's display strings, wrapping the stereotype in <<>> and
    // the constraint in {}.
    EXPECT_EQ(view->stereotypeDisplay, "<<s>>");
    EXPECT_EQ(view->constraintDisplay, "{c}");
}

TEST_F(umlPackageTest, CopyCarriesItsTextsButNoView) {
    package.description = "d";
    package.stereotype = "s";
    package.constraint = "c";
    package.name = "Core";
    std::unique_ptr<myDrawable> copy(package.Clone());
    auto* clone = dynamic_cast<umlPackage*>(copy.get());
    ASSERT_NE(clone, nullptr);
    // A clone gets the same texts, type and position but no view.
    EXPECT_EQ(clone->GetView(), nullptr);
    EXPECT_EQ(clone->type, cdPackage);
    EXPECT_EQ(std::tie(clone->name, clone->description, clone->stereotype, clone->constraint),
              std::tie(package.name, package.description, package.stereotype, package.constraint));
    EXPECT_EQ(clone->GetTopLeft(), package.GetTopLeft());
}
