// Lines that run down to the bottom of the drawing, swim lanes and lifelines, as the screen shows
// them with the canvas scrolled to its very end: they reach the bottom of the view.
#include <wx/app.h>
#include <wx/utils.h>

#include "longLines.h"
#include "support/tempFiles.h"
#include "windowFixture.h"

namespace {

class umlBaseWindowReachDisplayTest : public umlWindowFixture<cdTestWindow>,
                                      public ::testing::WithParamInterface<LongLineCase> {
public:
    cdTestWindow* MakeWindow(wxWindow* parent) override {
        return new kindTestWindow(parent, *GetParam().kind);
    }
    void SetUp() override {
        umlWindowFixture::SetUp();
        // A client area one pixel short of a whole number of scroll units shows the most beyond
        // the end of the scroll range.
        const int grow = 9 - Panel()->GetClientSize().y % 10;
        host->SetClientSize(host->GetClientSize() + wxSize(0, grow));
        host->Raise();
        canvas->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            ++paints;
            event.Skip();
        });
        Settle();
    }

    wxScrolledWindow* Panel() { return window->GetPanel(); }
    // Puts the last element down by up to a scroll unit, so that the diagram and its margin are
    // a whole number of units high.
    void AlignDiagramBottom() {
        UmlDiagram& document = *window->GetDocument();
        int left, right, top, bottom;
        document.GetExtent(&left, &right, &top, &bottom, false);
        const int rest = (bottom + 20) % 10;
        myDrawable* last = nullptr;
        for (myDrawable* element : document.GetObjects())
            last = element;
        if (rest != 0)
            last->MoveBy(0, 10 - rest);
    }
    // Scrolls the panel to the very end and lets the toolkit work until the canvas has painted
    // what comes into view.
    void ScrollToTheEnd() {
        const int before = paints;
        Panel()->Scroll(0, 1 << 20);
        for (int i = 0; i < 1000 && paints == before; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
        Settle();
    }
    // What the screen shows of the panel's client area.
    wxImage Shown() {
        const TempDir folder;
        const std::string file = folder.File("screen.png");
        wxExecute("import -window root " + file, wxEXEC_SYNC);
        const wxImage screen(file, wxBITMAP_TYPE_PNG);
        return screen.GetSubImage(
            wxRect(Panel()->ClientToScreen(wxPoint(0, 0)), Panel()->GetClientSize()));
    }

    int paints = 0;
};

} // namespace

TEST_P(umlBaseWindowReachDisplayTest, ScrolledToTheEndTheLineReachesTheBottomOfTheView) {
    UmlDiagram& document = *window->GetDocument();
    const wxPoint line = GetParam().place(document, wxPoint(200, 40));
    GetParam().place(document, wxPoint(500, 1500));
    AlignDiagramBottom();
    window->UpdateScrollArea(true);
    Settle();
    ScrollToTheEnd();

    int left, right, top, bottom;
    document.GetExtent(&left, &right, &top, &bottom, false);
    const int viewTop = Panel()->GetViewStart().y * 10;
    const wxImage shown = Shown();
    ASSERT_GT(viewTop + shown.GetHeight(), bottom + 20)
        << "the view scrolled to its end shows more than the diagram and its margin";
    EXPECT_TRUE(LineRuns(shown, line.x, 0, shown.GetHeight() - 1));
    // Inked in the last rows: a dotted line has gaps of a pixel or two.
    bool atBottom = false;
    for (int y = shown.GetHeight() - 4; y < shown.GetHeight(); ++y)
        atBottom = atBottom || Inked(shown, line.x, y);
    EXPECT_TRUE(atBottom) << "the line stops short of the bottom of the view";
}

INSTANTIATE_TEST_SUITE_P(Kinds, umlBaseWindowReachDisplayTest, ::testing::ValuesIn(kLongLineCases),
                         [](const ::testing::TestParamInfo<LongLineCase>& info) {
                             return std::string(info.param.name);
                         });
