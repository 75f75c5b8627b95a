#ifndef BENCH_BENCHWINDOWSCENE_H
#define BENCH_BENCHWINDOWSCENE_H

// What the benchmarks of a diagram window share: a shown frame holding a class-diagram window
// with a generated diagram, and a main that starts wxWidgets before the benchmarks run. Include
// it in one file of a benchmark program only (it defines the program's application and main).

#include <cstdio>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include "bench/classDiagramGenerator.h"
#include "resources/umlImages.h"
#include "tests/windows/windowTestSupport.h"

// A shown frame with a window of the given type holding a generated diagram of the given number
// of classes (and as many associations), laid out on the given grid.
template <class Window> struct benchWindowScene {
    explicit benchWindowScene(int classes, benchGrid grid = {}) {
        host = new testHostFrame;
        window = new Window(host);
        window->CreateControls();
        auto* doc = new umlDiagClass;
        benchGenerateClassDiagram(*doc, classes, grid);
        window->AttachDocument(doc);
        host->SetClientSize(1000, 800);
        host->Show();
        Settle();
    }
    ~benchWindowScene() {
        window->DetachDocument();
        host->Destroy();
        Settle();
    }
    benchWindowScene(const benchWindowScene&) = delete;
    benchWindowScene& operator=(const benchWindowScene&) = delete;

    static void Settle() {
        for (int i = 0; i < 5; ++i)
            wxTheApp->Yield(true);
    }

    testHostFrame* host = nullptr;
    Window* window = nullptr;
};

class benchWindowApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

wxIMPLEMENT_APP_NO_MAIN(benchWindowApp);

int main(int argc, char** argv) {
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    if (!wxEntryStart(wxArgc, wxArgv) || !wxTheApp || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "Cannot start wxWidgets: run under xvfb-run.\n");
        return 2;
    }
    wxInitAllImageHandlers();
    umlLoadImages();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}

#endif
