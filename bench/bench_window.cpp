// The diagram window on generated class diagrams of n elements (n/2 classes, n/2 associations):
// opening a file in the window, a full paint, a paint of one 300 x 300 region, a hit test and
// one step of dragging a selected element. Needs a display (run under xvfb-run).
#include <filesystem>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>

#include "bench/benchWindowScene.h"

namespace {

// n elements: n/2 classes and n/2 associations.
struct Scene : benchWindowScene<cdTestWindow> {
    explicit Scene(int n) : benchWindowScene(n / 2) {}
};

std::string TempPath(int n) {
    return (std::filesystem::temp_directory_path() /
            ("plotra-bench-window-" + std::to_string(getpid()) + "-" + std::to_string(n) + ".kcd"))
        .string();
}

void BM_OpenDiagramInWindow(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string path = TempPath(n);
    {
        umlDiagClass doc;
        benchGenerateClassDiagram(doc, n / 2);
        if (!doc.SaveAs(path.c_str()))
            state.SkipWithError("save failed");
    }
    Scene scene(0);
    for (auto _ : state) {
        scene.window->DetachDocument();
        scene.window->AttachDocument(nullptr);
        scene.window->OpenFile(wxString::FromUTF8(path));
        scene.window->GetCanvas()->Update();
        if (scene.window->GetDocument()->Count(false) != n)
            state.SkipWithError("open failed");
    }
    std::filesystem::remove(path);
}

// Paints onto a memory picture of the window's visible size.
void PaintInto(cdTestWindow* window, const wxRegion& update, bool everything) {
    static wxBitmap picture(1000, 800, 24);
    wxMemoryDC dc(picture);
    window->fullRepaint = everything;
    window->PaintCanvas(dc, update);
}

void BM_PaintFull(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        PaintInto(scene.window, wxRegion(0, 0, 1000, 800), true);
}

void BM_PaintRegion(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        PaintInto(scene.window, wxRegion(350, 250, 300, 300), false);
}

void BM_HitTest(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scene scene(n);
    // The last class of the grid: the test passes every element before it.
    const int last = n / 2 - 1;
    const wxPoint p(200 * (last % 100) + 60, 200 * (last / 100) + 80);
    bool onBorder = false;
    for (auto _ : state) {
        myDrawable* hit = scene.window->GetDocument()->ObjectAtEx(p, &onBorder);
        benchmark::DoNotOptimize(hit);
        if (!hit)
            state.SkipWithError("nothing hit");
    }
}

// One motion event of a drag of a selected class, and the paint it causes on screen.
void BM_DragStep(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    cdTestWindow* window = scene.window;
    const wxPoint press(260, 290);
    window->OnMouseDown(press.x, press.y, 1, false);
    if (!window->selected)
        state.SkipWithError("nothing selected");
    int step = 0;
    for (auto _ : state) {
        ++step;
        window->OnMouseDrag(press.x + step % 2 * 5, press.y + step % 2 * 5, 1, false);
        window->GetCanvas()->Update();
    }
    window->OnMouseUp(press.x, press.y, 1);
}

BENCHMARK(BM_OpenDiagramInWindow)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintFull)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintRegion)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitTest)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragStep)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
