// The display harness: a real frame whose scrolled window paints, and the same drawing rendered
// into a memory DC and read back pixel by pixel.
#include <gtest/gtest.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/utils.h>

namespace {

// A white background with a black-edged blue rectangle covering x 10..49 and y 10..39. The window
// and the memory bitmap both paint it, so the pixels read back have known colours.
void PaintScene(wxDC& dc) {
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLUE_BRUSH);
    dc.DrawRectangle(10, 10, 40, 30);
}

class PaintedWindow : public wxScrolledWindow {
public:
    explicit PaintedWindow(wxWindow* parent) : wxScrolledWindow(parent) {
        // wxAutoBufferedPaintDC needs this background style.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxAutoBufferedPaintDC dc(this);
            DoPrepareDC(dc);
            PaintScene(dc);
            ++paints;
        });
    }
    int paints = 0;
};

} // namespace

TEST(DisplayHarness, ScrolledWindowPaintsAndMemoryRenderReadsBack) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "harness", wxDefaultPosition, wxSize(300, 200));
    auto* window = new PaintedWindow(frame);
    window->SetScrollbars(10, 10, 100, 100);
    frame->Show();
    // Waits at most 200 rounds of about 5 ms for the first paint.
    for (int i = 0; i < 200 && window->paints == 0; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    EXPECT_GT(window->paints, 0);
    EXPECT_GT(window->GetClientSize().GetWidth(), 100);

    wxBitmap bitmap(80, 60, 24);
    {
        // The DC sits in its own scope, so it lets go of the bitmap before the bitmap is
        // converted.
        wxMemoryDC dc(bitmap);
        PaintScene(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    struct Probe {
        int x, y;
        unsigned char r, g, b;
    } probes[] = {{5, 5, 255, 255, 255},
                  {30, 10, 0, 0, 0},
                  {30, 25, 0, 0, 255},
                  {10, 25, 0, 0, 0},
                  {60, 50, 255, 255, 255}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "at " << p.x << "," << p.y);
        EXPECT_EQ(image.GetRed(p.x, p.y), p.r);
        EXPECT_EQ(image.GetGreen(p.x, p.y), p.g);
        EXPECT_EQ(image.GetBlue(p.x, p.y), p.b);
    }
    // Destroy only schedules the deletion; the Yield lets it run before the next test.
    frame->Destroy();
    wxTheApp->Yield(true);
}
