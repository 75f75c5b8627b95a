// Pictures of generated class diagrams of n classes with their members and n associations:
// export of the whole diagram to a JPEG and to a Windows bitmap file (render, encode, write),
// the render alone, and one printed A4 page at 600 dpi drawn on a memory picture. The counters
// give the picture's pixels and the zoom it was taken at, so that the times can be judged per
// pixel. Needs a display (run under xvfb-run).
#include <cmath>
#include <filesystem>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/gdicmn.h>
#include <wx/print.h>

#include "bench/benchWindowScene.h"
#include "framework/umlGlobals.h"
#include "windows/umlPrompt.h"
#include "windows/umlWindowIds.h"

namespace {

class pictureWindow : public cdTestWindow {
public:
    using cdTestWindow::cdTestWindow;
    using umlBaseWindow::SavePicture;
};

// The window zoomed out a step at a time, as a user would, until the program agrees to picture
// the whole diagram: pictures are bounded in side and in pixels, and the generated grid is 20000
// pixels wide at full size.
struct Scene : benchWindowScene<pictureWindow> {
    explicit Scene(benchmark::State& state) : benchWindowScene(static_cast<int>(state.range(0))) {
        bool pictured = window->RenderDiagram().IsOk();
        for (int step = 0; !pictured && step < 20; ++step) {
            Command(ID_ZOOM_OUT);
            pictured = window->RenderDiagram().IsOk();
        }
        if (!pictured)
            state.SkipWithError("no zoom gives a picture");
        state.counters["zoom_percent"] = gZoomScale * 100;
    }
    ~Scene() { Command(ID_ZOOM_DEFAULT); }

    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }
};

std::string TempPath(const char* extension) {
    return (std::filesystem::temp_directory_path() /
            ("plotra-bench-picture-" + std::to_string(getpid()) + "." + extension))
        .string();
}

// Megabytes of memory the process has touched for the first time: a picture's bitmaps are mostly
// new pages, and on a virtual machine every new page costs a trap.
double FreshMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_minflt) * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

// The picture's pixels, the time per million of them and the fresh memory of one run, counted
// from the given start.
void CountPixels(benchmark::State& state, double pixels, double freshAtStart) {
    state.counters["pixels"] = pixels;
    state.counters["time_per_Mpixel"] = benchmark::Counter(
        pixels / 1e6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["fresh_MB"] =
        benchmark::Counter(FreshMegabytes() - freshAtStart, benchmark::Counter::kAvgIterations);
}

void BM_RenderDiagram(benchmark::State& state) {
    Scene scene(state);
    double pixels = 0;
    const double fresh = FreshMegabytes();
    for (auto _ : state) {
        const wxBitmap picture = scene.window->RenderDiagram();
        if (!picture.IsOk()) {
            state.SkipWithError("no picture");
            break;
        }
        pixels = double(picture.GetWidth()) * picture.GetHeight();
    }
    CountPixels(state, pixels, fresh);
}

// What Export Diagram Image does once the file is named.
void BM_ExportDiagram(benchmark::State& state, bool jpeg) {
    Scene scene(state);
    const std::string path = TempPath(jpeg ? "jpg" : "bmp");
    double pixels = 0;
    const double fresh = FreshMegabytes();
    for (auto _ : state) {
        const wxBitmap picture = scene.window->RenderDiagram();
        if (!pictureWindow::SavePicture(picture, wxString::FromUTF8(path), jpeg)) {
            state.SkipWithError("export failed");
            break;
        }
        pixels = double(picture.GetWidth()) * picture.GetHeight();
    }
    CountPixels(state, pixels, fresh);
    std::error_code ignored;
    const auto bytes = std::filesystem::file_size(path, ignored);
    state.counters["file_bytes"] = ignored ? 0.0 : double(bytes);
    std::filesystem::remove(path, ignored);
}

// The Print command with a printer that draws its one page on a memory picture the size of an
// A4 sheet at 600 dpi, as the print dialog's printer would be handed it.
void BM_PrintPage(benchmark::State& state) {
    Scene scene(state);
    const int dpi = 600;
    const wxSize sheet(static_cast<int>(std::lround(210 / 25.4 * dpi)),
                       static_cast<int>(std::lround(297 / 25.4 * dpi)));
    const wxSize screen = wxGetDisplayPPI();
    // A printer's page is no picture of ours: this one is made blank once before the timing.
    wxBitmap page(sheet.x, sheet.y, 24);
    const auto blank = [&page](wxMemoryDC& dc) {
        dc.SelectObject(page);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    };
    {
        wxMemoryDC dc;
        blank(dc);
    }
    int printed = 0;
    const double fresh = FreshMegabytes();
    gPromptHooks.runPrinter = [&](wxWindow*, wxPrintout* printout, const wxPrintDialogData&) {
        wxMemoryDC dc;
        blank(dc);
        printout->SetDC(&dc);
        printout->SetPPIScreen(screen.x, screen.y);
        printout->SetPPIPrinter(dpi, dpi);
        printout->SetPageSizePixels(sheet.x, sheet.y);
        if (printout->OnPrintPage(1))
            ++printed;
        printout->SetDC(nullptr);
        return true;
    };
    for (auto _ : state) {
        const int before = printed;
        scene.Command(wxID_PRINT);
        if (printed != before + 1) {
            state.SkipWithError("nothing printed");
            break;
        }
    }
    gPromptHooks = umlPromptHooks();
    CountPixels(state, double(sheet.x) * sheet.y, fresh);
    const wxBitmap picture = scene.window->RenderDiagram();
    state.counters["diagram_pixels"] = double(picture.GetWidth()) * picture.GetHeight();
    state.counters["screen_ppi"] = screen.x;
}

// Diagrams of 100 classes (one row of the grid), 1000 and 5000, timed by the clock on the wall,
// since a written picture waits for the disk.
void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_RenderDiagram)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_ExportDiagram, jpeg, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_ExportDiagram, bmp, false)->Apply(Sizes);
BENCHMARK(BM_PrintPage)->Apply(Sizes);

} // namespace
