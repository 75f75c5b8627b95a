// One file operation per process, so that /usr/bin/time or heaptrack see its time and peak
// memory alone:
//   file_scale save N PATH     generates N classes (see classDiagramGenerator.h) and saves them
//   file_scale name N PATH     saves one class whose name has N characters
//   file_scale load PATH       loads a class diagram
//   file_scale resave IN OUT   loads IN and saves it as OUT
//   file_scale paint PATH      opens PATH in the program's main window and paints the window
//                              once (needs a display: run under xvfb-run, with a HOME of its own)
//   file_scale floor PATH      reads PATH with a streaming expat parse that builds nothing: the
//                              least any load of the same bytes can take
// Each prints the milliseconds the load or save (the opening and the paint) took and the number
// of objects (elements, for the floor).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <expat.h>

#include "app/umlMainWindow.h"
#include "bench/benchMainWindow.h"
#include "bench/classDiagramGenerator.h"
#include "classdiagram/umlDiagClass.h"
#include "windows/umlBaseCanvas.h"
#include "windows/umlBaseWindow.h"

namespace {

template <class Step> bool Timed(const char* what, Step step) {
    const auto start = std::chrono::steady_clock::now();
    const bool ok = step();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("%s %s: %.1f ms\n", what, ok ? "ok" : "FAILED", took.count());
    return ok;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: file_scale save N PATH | name N PATH | load PATH | resave IN OUT | "
                 "paint PATH | floor PATH\n");
    return 2;
}

// The file read in blocks and fed to expat, whose handlers only count what it reports.
bool ExpatFloor(const char* path, long* elements) {
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, elements);
    XML_SetElementHandler(
        parser,
        [](void* count, const XML_Char*, const XML_Char**) { ++*static_cast<long*>(count); },
        [](void*, const XML_Char*) {});
    XML_SetCharacterDataHandler(parser, [](void*, const XML_Char*, int) {});
    bool ok = true;
    for (bool last = false; ok && !last;) {
        const int block = 1 << 16;
        void* buffer = XML_GetBuffer(parser, block);
        const std::size_t got = buffer ? std::fread(buffer, 1, block, file) : 0;
        last = got < static_cast<std::size_t>(block);
        ok = buffer && !std::ferror(file) &&
             XML_ParseBuffer(parser, static_cast<int>(got), last) == XML_STATUS_OK;
    }
    XML_ParserFree(parser);
    std::fclose(file);
    return ok;
}

// The main window opens the file as the program does, then paints its canvas at once.
bool OpenAndPaint(const char* path) {
    auto* frame = new umlMainWindow;
    frame->SetSize(1000, 800);
    frame->Show();
    benchSettle();
    const bool opened = Timed("open", [&] {
        frame->OpenFile(path);
        const umlBaseWindow* window = frame->GetCurrentWindow();
        return window && window->GetDocument() && window->GetDocument()->Count(false) > 0;
    });
    bool painted = false;
    if (opened) {
        painted = Timed("first paint", [frame] {
            umlBaseCanvas* canvas = frame->GetCurrentWindow()->GetCanvas();
            canvas->Refresh();
            canvas->Update();
            return true;
        });
        frame->GetCurrentWindow()->GetDocument()->SetModified(false);
    }
    frame->Destroy();
    benchSettle();
    return painted;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return Usage();
    if (!std::strcmp(argv[1], "floor") && argc == 3) {
        long elements = 0;
        const bool ok = Timed("floor", [&] { return ExpatFloor(argv[2], &elements); });
        std::printf("elements: %ld\n", elements);
        return ok ? 0 : 1;
    }
    if (!std::strcmp(argv[1], "paint") && argc == 3) {
        const bool ok = benchStartWx(argv[0]) && OpenAndPaint(argv[2]);
        benchStopWx();
        return ok ? 0 : 1;
    }
    umlDiagClass doc;
    bool ok = false;
    if (!std::strcmp(argv[1], "save") && argc == 4) {
        benchGenerateClassDiagram(doc, std::atoi(argv[2]));
        ok = Timed("save", [&] { return doc.SaveAs(argv[3]); });
    } else if (!std::strcmp(argv[1], "name") && argc == 4) {
        auto* named = new umlClass;
        named->name.assign(std::atol(argv[2]), 'a');
        named->SetRect(wxPoint(20, 20), wxPoint(140, 130));
        doc.Add(named);
        ok = Timed("save", [&] { return doc.SaveAs(argv[3]); });
    } else if (!std::strcmp(argv[1], "load") && argc == 3) {
        ok = Timed("load", [&] { return doc.Load(argv[2]); });
    } else if (!std::strcmp(argv[1], "resave") && argc == 4) {
        ok = Timed("load", [&] { return doc.Load(argv[2]); }) &&
             Timed("save", [&] { return doc.SaveAs(argv[3]); });
    } else {
        return Usage();
    }
    std::printf("objects: %d\n", doc.Count(false));
    return ok ? 0 : 1;
}
