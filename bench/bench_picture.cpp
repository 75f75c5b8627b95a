// Pictures of generated class diagrams of n classes with their members and n associations, made
// by the program's own commands: export of the whole diagram to a JPEG and to a Windows bitmap
// file (render, encode, write), the picture copied to the clipboard, one printed A4 page at
// 600 dpi drawn on a memory picture, and the render alone. The counters give the picture's
// pixels, the zoom it was taken at, the milliseconds per million pixels and the memory a run
// needs beyond what the process held before it (the peak of resident memory), so that the times
// and the copies of the picture can be judged per pixel. Needs a display (run under xvfb-run).
//
// Two layouts: the generator's strip of 100 classes a row, zoomed out a step at a time until the
// program agrees to picture it; and a square grid of 32 classes a row, 311 pixels apart, pictured
// at 75%, which for 1000 classes gives a picture of about 54 million pixels.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/gdicmn.h>
#include <wx/print.h>

#include "bench/benchWindowScene.h"
#include "framework/umlGlobals.h"
#include "windows/umlPrompt.h"
#include "windows/umlWindowIds.h"

namespace {

enum Layout { strip = 0, square = 1 };

benchGrid GridOf(Layout layout) {
    return layout == square ? benchGrid{32, 311} : benchGrid{};
}

struct Scene : benchWindowScene<cdTestWindow> {
    explicit Scene(benchmark::State& state)
        : benchWindowScene(static_cast<int>(state.range(0)),
                           GridOf(static_cast<Layout>(state.range(1)))) {
        bool pictured = false;
        if (state.range(1) == square) {
            // 75%: two steps out from the default.
            Command(ID_ZOOM_OUT);
            Command(ID_ZOOM_OUT);
            pictured = window->RenderDiagram().IsOk();
        } else {
            // Pictures are bounded in side and in pixels; the strip is 20000 pixels wide at full
            // size.
            pictured = window->RenderDiagram().IsOk();
            for (int step = 0; !pictured && step < 20; ++step) {
                Command(ID_ZOOM_OUT);
                pictured = window->RenderDiagram().IsOk();
            }
        }
        if (!pictured)
            state.SkipWithError("no zoom gives a picture");
        const wxSize size = window->RenderDiagram().GetSize();
        pixels = double(size.x) * size.y;
        state.counters["zoom_percent"] = gZoomScale * 100;
        state.counters["width"] = size.x;
        state.counters["height"] = size.y;
        state.counters["Mpixels"] = pixels / 1e6;
    }
    ~Scene() {
        gPromptHooks = umlPromptHooks();
        Command(ID_ZOOM_DEFAULT);
    }

    void Command(int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }

    double pixels = 0;
};

std::string TempPath(const char* extension) {
    return (std::filesystem::temp_directory_path() /
            ("plotra-bench-picture-" + std::to_string(getpid()) + "." + extension))
        .string();
}

// Kilobytes of a line of /proc/self/status ("VmRSS:", "VmHWM:").
double StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, length, field) == 0)
            return std::atof(line.c_str() + length);
    return 0;
}

// What one run of a command costs: the time on the wall (a written picture waits for the disk),
// the highest resident memory beyond what the process held when the run began (the kernel's
// high-water mark, reset before each run), and the page faults, each one a trap that fresh
// memory costs.
class RunCost {
public:
    void Begin() {
        std::ofstream("/proc/self/clear_refs") << "5";
        residentAtStart = StatusKilobytes("VmRSS:");
        faultsAtStart = Faults();
        start = std::chrono::steady_clock::now();
    }
    void End() {
        const auto end = std::chrono::steady_clock::now();
        milliseconds += std::chrono::duration<double, std::milli>(end - start).count();
        peakExtraBytes =
            std::max(peakExtraBytes, (StatusKilobytes("VmHWM:") - residentAtStart) * 1024);
        faults += Faults() - faultsAtStart;
        ++runs;
    }
    // The counters per run, per million pixels of the given picture.
    void Report(benchmark::State& state, double pixels) const {
        if (runs == 0)
            return;
        state.counters["ms_per_Mpixel"] = milliseconds / runs / (pixels / 1e6);
        state.counters["peak_extra_MB"] = peakExtraBytes / 1e6;
        state.counters["peak_extra_bytes_per_pixel"] = peakExtraBytes / pixels;
        state.counters["page_faults"] = faults / runs;
    }

private:
    static double Faults() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_minflt + usage.ru_majflt);
    }
    std::chrono::steady_clock::time_point start;
    double residentAtStart = 0, faultsAtStart = 0;
    double milliseconds = 0, peakExtraBytes = 0, faults = 0;
    int runs = 0;
};

// The command runs once per iteration and must leave its mark, or the benchmark fails.
template <class Run, class Done>
void Measure(benchmark::State& state, double pixels, Run run, Done done) {
    RunCost cost;
    for (auto _ : state) {
        cost.Begin();
        run();
        cost.End();
        if (!done()) {
            state.SkipWithError("the command made nothing");
            break;
        }
    }
    cost.Report(state, pixels);
}

void BM_RenderDiagram(benchmark::State& state) {
    Scene scene(state);
    bool ok = true;
    Measure(
        state, scene.pixels, [&] { ok = scene.window->RenderDiagram().IsOk(); },
        [&] { return ok; });
}

// Export Diagram Image as JPEG or Windows bitmap, the file named by the chooser with its
// extension, so that nothing asks before it is replaced.
void BM_ExportDiagram(benchmark::State& state, bool jpeg) {
    Scene scene(state);
    const std::string path = TempPath(jpeg ? "jpg" : "bmp");
    gPromptHooks.askFile = [&path](const umlFileQuestion&) { return wxString::FromUTF8(path); };
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    Measure(
        state, scene.pixels, [&] { scene.Command(jpeg ? ID_EXPORT_JPEG : ID_EXPORT_BMP); },
        [&] {
            const bool written = std::filesystem::exists(path);
            std::filesystem::remove(path, ignored);
            return written;
        });
}

// Copy to Clipboard with everything selected: the picture is handed to the clipboard as the
// program would hand it to another program.
void BM_CopyToClipboard(benchmark::State& state) {
    Scene scene(state);
    scene.Command(wxID_SELECTALL);
    Measure(
        state, scene.pixels, [&] { scene.Command(ID_COPY_TO_CLIPBOARD); },
        [] {
            if (!wxTheClipboard->Open())
                return false;
            const bool held = wxTheClipboard->IsSupported(wxDF_BITMAP);
            wxTheClipboard->Clear();
            wxTheClipboard->Close();
            return held;
        });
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
    int before = 0;
    Measure(
        state, scene.pixels,
        [&] {
            before = printed;
            scene.Command(wxID_PRINT);
        },
        [&] { return printed == before + 1; });
    state.counters["page_Mpixels"] = double(sheet.x) * sheet.y / 1e6;
    state.counters["screen_ppi"] = screen.x;
}

// Diagrams of 100 classes (one row of the strip), 1000 and 5000 on the strip, and 1000 on the
// square grid (about 54 million pixels).
void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({100, strip})
        ->Args({1000, strip})
        ->Args({5000, strip})
        ->Args({1000, square})
        ->ArgNames({"classes", "square"})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

BENCHMARK(BM_RenderDiagram)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_ExportDiagram, jpeg, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_ExportDiagram, bmp, false)->Apply(Sizes);
BENCHMARK(BM_CopyToClipboard)->Apply(Sizes);
BENCHMARK(BM_PrintPage)->Apply(Sizes);

} // namespace
