/*
 * Renders classes and packages onto a CdCanvas and checks pixels of the resulting wxImage. The
 * tests look at the compartment separators, the fonts for class scope and abstract operations, the
 * outline, separator and fill colours, the red used when an element is selected, the package's tab
 * and which clip rectangles count as visible while painting. ColorsOn sets the global gUseColors
 * for one test and restores it afterwards. LinesDown finds the horizontal lines by scanning a
 * single pixel column.
 */
#include <gtest/gtest.h>

#include "cdCanvas.h"
#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlClass.h"
#include "classdiagram/umlClassView.h"
#include "classdiagram/umlPackage.h"
#include "classdiagram/umlPackageView.h"
#include "framework/myDrawableView.h"

namespace {

class ColorsOn {
public:
    // The previous value is saved and restored by the destructor, so a colour setting does not
    // leak into later tests.
    explicit ColorsOn(bool on) : kept(gUseColors) { gUseColors = on; }
    ~ColorsOn() { gUseColors = kept; }

private:
    bool kept;
};

bool IsPainted(const wxImage& image, int x, int y) {
    return !IsWhite(image, x, y);
}

// Runs of painted pixels down column x between two rows (exclusive): the horizontal lines
// crossed there.
std::vector<int> LinesDown(const wxImage& image, int x, int from, int to) {
    std::vector<int> lines;
    for (int y = from + 1; y < to; ++y) {
        if (IsPainted(image, x, y) && !IsPainted(image, x, y - 1))
            lines.push_back(y);
    }
    return lines;
}

// A class in the box (20, 20)-(300, 260), drawn as for a picture.
wxImage DrawClass(umlClass& c) {
    // The canvas is created before the view and drawing, and its image is taken after
    // DrawForExport.
    CdCanvas canvas;
    c.SetRect(wxPoint(20, 20), wxPoint(300, 260));
    c.CreateView();
    c.UpdateText();
    c.DrawForExport();
    return canvas.Image();
}

umlOperation Operation(bool classScope, bool abstract) {
    umlOperation op("paintAll");
    op.classScope = classScope;
    op.abstract = abstract;
    return op;
}

} // namespace

TEST(umlClassView, SeparatorsFollowTheShownCompartments) {
    ColorsOn colors(false);
    struct Case {
        size_t attributes;
        size_t operations;
        bool showAttributes;
        size_t separators;
    } cases[] = {
        {0, 0, true, 0}, {2, 0, true, 1}, {0, 1, true, 2}, {2, 1, true, 2}, {2, 0, false, 0},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.attributes << " " << tc.operations);
        umlClass c;
        c.attributes.assign(tc.attributes, umlAttribute("a"));
        c.operations.assign(tc.operations, umlOperation("f"));
        c.showAttributes = tc.showAttributes;
        // Column 297 lies just inside the right edge at 300, where separators cross but member
        // text does not reach.
        const std::vector<int> lines = LinesDown(DrawClass(c), 297, 20, 259);
        EXPECT_EQ(lines.size(), tc.separators);
        if (tc.attributes == 0 && tc.operations == 1) {
            // The empty attribute compartment is 4 pixels tall.
            EXPECT_EQ(lines[1] - lines[0], 4); // the empty attribute compartment between them
        }
    }
}

TEST(umlClassView, ClassScopeUnderlinesAndAbstractSetsItalic) {
    ColorsOn colors(false);
    auto draw = [](bool classScope, bool abstract) {
        umlClass c;
        c.operations = {Operation(classScope, abstract)};
        return DrawClass(c);
    };
    const wxImage plain = draw(false, false);
    const wxImage italic = draw(false, true);
    const wxImage underlined = draw(true, false);
    const wxImage both = draw(true, true);
    auto same = [](const wxImage& a, const wxImage& b) {
        return memcmp(a.GetData(), b.GetData(), a.GetWidth() * a.GetHeight() * 3) == 0;
    };
    EXPECT_FALSE(same(plain, italic));
    EXPECT_FALSE(same(plain, underlined));
    // underlined equals both, so when an operation has class scope, marking it abstract changes
    // nothing in the drawing.
    EXPECT_TRUE(same(underlined, both));
}

TEST(umlClassView, OutlineInLinePenSeparatorsInForegroundAndRedWhenSelected) {
    ColorsOn colors(true);
    umlClass c;
    c.attributes = {umlAttribute("a")};
    c.SetForegroundColour(myColor(0, 0, 255));
    const wxImage image = DrawClass(c);
    std::vector<int> lines; // rows of the separator in the foreground colour
    for (int y = 21; y < 259; ++y) {
        // A pixel that is mostly blue with little red is the blue foreground colour. The outline
        // at x = 20 is drawn with the line pen instead, and only needs to be dark.
        if (image.GetBlue(297, y) > 200 && image.GetRed(297, y) < 100)
            lines.push_back(y);
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(IsDark(image, 20, 150));
    EXPECT_EQ(image.GetRed(150, 150), 128); // the light green fill
    EXPECT_EQ(image.GetGreen(150, 150), 255);

    // A fresh canvas is created before Draw, so the selected image holds only the redraw.
    CdCanvas canvas;
    c.Select(true);
    c.Draw();
    const wxImage selected = canvas.Image();
    for (wxPoint p : {wxPoint(20, 150), wxPoint(297, lines[0])}) {
        EXPECT_GT(selected.GetRed(p.x, p.y), 200);
        EXPECT_LT(selected.GetGreen(p.x, p.y), 60);
    }
}

namespace {

wxImage DrawPackage(umlPackage& p) {
    CdCanvas canvas;
    p.CreateView();
    p.UpdateText();
    p.DrawForExport();
    return canvas.Image();
}

} // namespace

TEST(umlPackageView, DrawsATabAboveTheLeftQuarter) {
    ColorsOn colors(false);
    umlPackage p;
    // The default package is 100 by 60, centred on the point, so its body runs from (50, 100) to
    // (150, 160).
    p.PlaceAt(wxPoint(100, 130)); // (50, 100)-(150, 160)
    const wxImage image = DrawPackage(p);
    // The tab is the rectangle (50, 85, 25, 16); its lower edge lies on the body's top edge.
    EXPECT_TRUE(IsDark(image, 60, 85));
    // (50, 92) and (74, 92) lie on the tab's left and right sides, 50 and 50 + 25 - 1. (80, 85),
    // (76, 92) and (60, 84) lie just right of the tab, beyond its right side and just above its
    // top.
    EXPECT_TRUE(IsDark(image, 50, 92));
    EXPECT_TRUE(IsDark(image, 74, 92));
    EXPECT_TRUE(IsWhite(image, 80, 85));
    EXPECT_TRUE(IsWhite(image, 76, 92));
    EXPECT_TRUE(IsWhite(image, 60, 84));
    EXPECT_EQ(LinesDown(image, 147, 100, 159).size(), 0u); // no separators
}

TEST(umlPackageView, TabCountsForThePaintClip) {
    CdCanvas canvas;
    umlPackage p;
    p.PlaceAt(wxPoint(100, 130)); // tab from y 85, body from y 100
    p.CreateView();
    umlPackageView* view = dynamic_cast<umlPackageView*>(p.GetView());
    view->SetMode(myModePaint);
    struct Case {
        wxRect clip;
        bool visible;
    } cases[] = {
        {wxRect(0, 70, 400, 20), true},  // reaches the tab only
        {wxRect(0, 70, 400, 15), true},  // touches the tab's top edge
        {wxRect(0, 70, 400, 14), false}, // ends just above it
        {wxRect(151, 90, 50, 50), false}, {wxRect(0, 161, 400, 50), false},
    };
    for (const Case& tc : cases) {
        canvas.Dc().SetClippingRegion(tc.clip);
        EXPECT_EQ(view->IsInClip(), tc.visible) << tc.clip.y << "+" << tc.clip.height;
        canvas.Dc().DestroyClippingRegion();
    }
    view->SetMode(myModeExport);
    canvas.Dc().SetClippingRegion(wxRect(0, 0, 10, 10));
    EXPECT_TRUE(view->IsInClip()); // only painting is culled
    canvas.Dc().DestroyClippingRegion();
    // The mode is set back to idle after the checks.
    view->SetMode(myModeIdle);
}
