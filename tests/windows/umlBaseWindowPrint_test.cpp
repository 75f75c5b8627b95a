// Printing a diagram on one page, with the page drawn on a memory picture.
#include <wx/dcmemory.h>
#include <wx/print.h>

#include "windowFixture.h"
#include "windows/umlWindowIds.h"

namespace {

// The printer hook plays both dialog and printer. It records the page range and colour flag, then
// prints page 1 onto `page` at a screen resolution of 96 and a printer resolution of 192, a ratio
// of 2. It also keeps the scale and origin that the printout leaves on the DC.
class umlBaseWindowPrintTest : public umlBaseWindowTest {
public:
    void SetUp() override {
        umlBaseWindowTest::SetUp();
        a = AddClass(100, 100);
        gPromptHooks.runPrinter = [this](wxWindow*, wxPrintout* printout,
                                         const wxPrintDialogData& data) {
            ++runs;
            // The data arrives const, so it is copied to read the colour flag.
            wxPrintDialogData asked(data);
            colour = asked.GetPrintData().GetColour();
            printout->GetPageInfo(&minPage, &maxPage, &pageFrom, &pageTo);
            wxMemoryDC dc(page);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            printout->SetDC(&dc);
            printout->SetPPIScreen(96, 96);
            printout->SetPPIPrinter(192, 192);
            printout->SetPageSizePixels(page.GetWidth(), page.GetHeight());
            printout->OnPrintPage(1);
            // Both axes are read into one variable, since the scale is expected to be uniform.
            dc.GetUserScale(&scale, &scale);
            origin = dc.GetDeviceOrigin();
            // Detaches the DC before it is destroyed at the end of the hook.
            printout->SetDC(nullptr);
            return true;
        };
    }

    // Where a diagram point lands on the page: the whole diagram is printed from its origin with
    // a margin, at twice the screen's size.
    wxPoint OnPage(const wxPoint& p) {
        const wxBitmap picture = window->RenderDiagram();
        const wxRect r = Bounds(a);
        // The whole-diagram picture spans x 0 to a's right edge plus two margins, so the margin is
        // derived from its width.
        const int margin = (picture.GetWidth() - (r.GetRight() + 1)) / 2;
        return origin + wxPoint((p.x + margin) * 2, (p.y + margin) * 2);
    }
    wxPoint LeftEdge() {
        const wxRect r = Bounds(a);
        return wxPoint(r.x, r.y + r.height / 2);
    }

    umlClass* a = nullptr;
    wxBitmap page{1000, 1400, 24};
    int runs = 0;
    bool colour = true;
    int minPage = 0, maxPage = 0, pageFrom = 0, pageTo = 0;
    double scale = 0;
    wxPoint origin;
};

} // namespace

TEST_F(umlBaseWindowPrintTest, APictureThatFitsIsPrintedAtTheScreensSizeCentred) {
    const wxBitmap picture = window->RenderDiagram();
    Command(wxID_PRINT);
    ASSERT_EQ(runs, 1);
    // A plain print asks for black and white by default.
    EXPECT_FALSE(colour);
    EXPECT_EQ(minPage, 1);
    EXPECT_EQ(maxPage, 1);
    EXPECT_EQ(pageFrom, 1);
    EXPECT_EQ(pageTo, 1);
    EXPECT_DOUBLE_EQ(scale, 2.0);
    // 30 pixels of the page are held back on each axis, and the doubled picture is centred in the
    // rest. A 200-pixel-wide picture gives (970 - 400) / 2 = 285.
    EXPECT_EQ(origin.x, static_cast<int>(970 - picture.GetWidth() * 2.0) / 2);
    EXPECT_EQ(origin.y, static_cast<int>(1370 - picture.GetHeight() * 2.0) / 2);
    // The class is on the page, at twice its size, and nothing is left of the picture.
    const wxImage image = page.ConvertToImage();
    const wxPoint left = OnPage(LeftEdge());
    EXPECT_LT(image.GetRed(left.x + 1, left.y), 100);
    // Two pixels left of the origin lies outside the picture, so the page there is still white.
    EXPECT_EQ(image.GetRed(origin.x - 2, left.y), 255);
}

TEST_F(umlBaseWindowPrintTest, APictureTooLargeIsShrunkWithItsAspect) {
    const wxBitmap picture = window->RenderDiagram();
    // Room for half the picture's width at the resolution ratio.
    page = wxBitmap(picture.GetWidth() + 30, 2000, 24);
    Command(wxID_PRINT);
    const double ratio = 2.0;
    const int maxWidth = static_cast<int>((page.GetWidth() - 30) / ratio);
    // The scale shrinks to fit. A 201-pixel picture gives maxWidth 100 and a scale of 2 × 100 /
    // 201.
    EXPECT_DOUBLE_EQ(scale, ratio * double(maxWidth) / picture.GetWidth());
    // The shrunk picture fills the usable width, so no centring offset is left.
    EXPECT_EQ(origin.x, 0);
}

TEST_F(umlBaseWindowPrintTest, BlackAndWhiteDropsTheFillOnlyOnPaper) {
    Command(ID_PRINT_BW);
    // The global colour switch is back on once the black-and-white print ends.
    EXPECT_TRUE(gUseColors);
    const wxImage image = page.ConvertToImage();
    const wxRect r = Bounds(a);
    const wxPoint inside = OnPage(wxPoint(r.x + 4, r.GetBottom() - 4));
    // On the black-and-white page, the class's inside is white.
    EXPECT_EQ(image.GetGreen(inside.x, inside.y), 255);
    EXPECT_EQ(image.GetBlue(inside.x, inside.y), 255);
    Command(wxID_PRINT);
    const wxImage coloured = page.ConvertToImage();
    // The ordinary print keeps the fill.
    EXPECT_NE(coloured.GetBlue(inside.x, inside.y), 255);
}

TEST_F(umlBaseWindowPrintTest, AnEmptyDiagramPrintsNothing) {
    // After New, the diagram is empty, so printing never reaches the printer.
    Command(wxID_NEW);
    Command(wxID_PRINT);
    EXPECT_EQ(runs, 0);
}
