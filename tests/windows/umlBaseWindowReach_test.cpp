// Lines that run down to the bottom of the drawing, swim lanes and lifelines, on the canvas, in
// pictures and on paper: painted whole whatever part of the canvas is repainted, and as long as
// whatever they are drawn on.
#include <wx/dcmemory.h>
#include <wx/print.h>

#include "activity/umlAdNodes.h"
#include "sequence/umlSdObject.h"
#include "windowFixture.h"
#include "windows/umlWindowIds.h"

namespace {

struct LongLineCase {
    const char* name;
    const testKind* kind;
    // Places the element with the long line at the point; answers where its line starts.
    wxPoint (*place)(UmlDiagram& document, const wxPoint& at);
};

wxPoint AddLane(UmlDiagram& document, const wxPoint& at) {
    return static_cast<umlDiagActivity&>(document).AddSwimLane(at)->GetTopLeft();
}

wxPoint AddLifeline(UmlDiagram& document, const wxPoint& at) {
    umlSdObject* object = static_cast<umlDiagSequence&>(document).AddObject(at);
    int left, right, top, bottom;
    object->GetBounds(&left, &right, &top, &bottom);
    return wxPoint(left + (right - left) / 2, bottom);
}

const LongLineCase kCases[] = {
    {"SwimLane", &kActivityKind, AddLane},
    {"Lifeline", &kSequenceKind, AddLifeline},
};

// Drawn on: a zoomed line is thinner than a pixel and comes out grey.
bool Inked(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) < 230 && image.GetGreen(x, y) < 230 && image.GetBlue(x, y) < 230;
}

class umlBaseWindowReachTest : public umlBaseWindowTest,
                               public ::testing::WithParamInterface<LongLineCase> {
public:
    cdTestWindow* MakeWindow(wxWindow* parent) override {
        return new kindTestWindow(parent, *GetParam().kind);
    }
    void SetUp() override {
        umlBaseWindowTest::SetUp();
        line = Place(wxPoint(200, 40));
        window->UpdateScrollArea(false);
    }

    wxPoint Place(const wxPoint& at) { return GetParam().place(*window->GetDocument(), at); }
    // The canvas as a paint of the area draws it.
    wxImage Paint(const wxRect& area) {
        wxBitmap picture(canvas->GetSize().x, canvas->GetSize().y, 24);
        {
            wxMemoryDC dc(picture);
            window->PaintCanvas(dc, wxRegion(area));
        }
        return picture.ConvertToImage();
    }
    // Whether the line runs down column x (or a neighbour, for zoomed drawing) from top to
    // bottom: inked in every stretch of a few pixels, dotted lines included.
    static ::testing::AssertionResult LineRuns(const wxImage& image, int x, int top, int bottom) {
        const int stretch = 8;
        for (int y = top; y + stretch <= bottom + 1; y += stretch) {
            bool dark = false;
            for (int dy = 0; dy < stretch && !dark; ++dy)
                for (int dx = -1; dx <= 1 && !dark; ++dx)
                    dark = Inked(image, x + dx, y + dy);
            if (!dark)
                return ::testing::AssertionFailure()
                       << "no line at x " << x << " between y " << y << " and " << y + stretch;
        }
        return ::testing::AssertionSuccess();
    }

    wxPoint line;
};

} // namespace

TEST_P(umlBaseWindowReachTest, ARepaintFarBelowTheStartDrawsTheLineThere) {
    const int height = canvas->GetSize().y;
    ASSERT_GT(height, 400);
    const wxRect below(line.x - 200, height - 200, 400, 200);
    const wxImage image = Paint(below);
    EXPECT_TRUE(LineRuns(image, line.x, below.y, below.GetBottom() - 1));
    EXPECT_FALSE(Inked(image, line.x, line.y + 10)) << "the paint was only of the area below";
}

TEST_P(umlBaseWindowReachTest, TheLineFollowsTheCanvasAsItGrowsAndZooms) {
    Place(wxPoint(500, 1500));
    window->UpdateScrollArea(false);
    int height = canvas->GetSize().y;
    ASSERT_GT(height, 1500);
    wxImage image = Paint(wxRect(line.x - 200, height - 200, 400, 200));
    EXPECT_TRUE(LineRuns(image, line.x, height - 200, height - 2));

    Command(ID_ZOOM_OUT);
    Command(ID_ZOOM_OUT);
    height = canvas->GetSize().y;
    const int x = static_cast<int>(line.x * 0.75);
    image = Paint(wxRect(x - 200, height - 200, 400, 200));
    EXPECT_TRUE(LineRuns(image, x, height - 200, height - 2)) << "at zoom 75%";
}

// Moving the element takes its whole line away from where it was and shows it where it went, so
// every repaint the canvas gets covers both columns from top to bottom.
TEST_P(umlBaseWindowReachTest, MovingTheElementRepaintsBothLinesWhole) {
    wxRegion repainted;
    canvas->Bind(wxEVT_PAINT, [this, &repainted](wxPaintEvent& event) {
        repainted.Union(canvas->GetUpdateRegion());
        event.Skip();
    });
    Settle();
    repainted.Clear();
    // A lane is caught anywhere along its line, an object by its head.
    const wxPoint grip =
        GetParam().kind == &kActivityKind ? line + wxPoint(0, 200) : line - wxPoint(0, 5);
    Press(grip.x, grip.y);
    DragTo(grip.x + 50, grip.y);
    DragTo(grip.x + 100, grip.y);
    Release(grip.x + 100, grip.y);
    canvas->Update();
    Settle();
    const int bottom = canvas->GetSize().y - 10;
    for (int x : {line.x, line.x + 100}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(repainted.Contains(wxRect(x, line.y + 20, 1, bottom - line.y - 20)), wxInRegion);
    }
}

// A picture of the diagram is taller than the canvas when elements were added below since it
// was last sized; the line still reaches the picture's bottom, and a snapshot's.
TEST_P(umlBaseWindowReachTest, PicturesShowTheLineToTheirOwnBottom) {
    Place(wxPoint(500, 1500));
    ASSERT_LT(canvas->GetSize().y, 1000);
    const wxImage picture = window->RenderDiagram().ConvertToImage();
    int left, right, top, bottom;
    window->GetDocument()->GetExtent(&left, &right, &top, &bottom, false);
    const int margin = (picture.GetWidth() - (right + 1)) / 2;
    EXPECT_TRUE(LineRuns(picture, margin + line.x, margin + line.y + 10, picture.GetHeight() - 2));

    const wxImage snapshot = window->RenderSnapshot().ConvertToImage();
    EXPECT_TRUE(LineRuns(snapshot, line.x, line.y + 10, snapshot.GetHeight() - 2));
}

TEST_P(umlBaseWindowReachTest, APrintedPageShowsTheLineToThePicturesBottom) {
    Place(wxPoint(500, 1500));
    const wxSize picture = window->RenderDiagram().GetSize();
    wxBitmap page(1000, picture.y + 200, 24);
    wxPoint origin;
    gPromptHooks.runPrinter = [&](wxWindow*, wxPrintout* printout, const wxPrintDialogData&) {
        wxMemoryDC dc(page);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        printout->SetDC(&dc);
        printout->SetPPIScreen(96, 96);
        printout->SetPPIPrinter(96, 96);
        printout->SetPageSizePixels(page.GetWidth(), page.GetHeight());
        printout->OnPrintPage(1);
        origin = dc.GetDeviceOrigin();
        printout->SetDC(nullptr);
        return true;
    };
    Command(wxID_PRINT);
    int left, right, top, bottom;
    window->GetDocument()->GetExtent(&left, &right, &top, &bottom, false);
    const int margin = (picture.x - (right + 1)) / 2;
    const wxImage image = page.ConvertToImage();
    const wxPoint start = origin + wxPoint(margin, margin) + line;
    EXPECT_TRUE(LineRuns(image, start.x, start.y + 10, origin.y + picture.y - 2));
    EXPECT_FALSE(Inked(image, start.x, origin.y + picture.y + 5)) << "nothing below the picture";
}

INSTANTIATE_TEST_SUITE_P(Kinds, umlBaseWindowReachTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LongLineCase>& info) {
                             return std::string(info.param.name);
                         });
