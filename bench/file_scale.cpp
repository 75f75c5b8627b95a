// One file operation per process, so that /usr/bin/time or heaptrack see its time and peak
// memory alone:
//   file_scale save N PATH     generates N classes (see classDiagramGenerator.h) and saves them
//   file_scale load PATH       loads a class diagram
//   file_scale resave IN OUT   loads IN and saves it as OUT
// Each prints the milliseconds the load or save took and the number of objects.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/classDiagramGenerator.h"
#include "classdiagram/umlDiagClass.h"

namespace {

template <class Step> bool Timed(const char* what, Step step) {
    const auto start = std::chrono::steady_clock::now();
    const bool ok = step();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("%s %s: %.1f ms\n", what, ok ? "ok" : "FAILED", took.count());
    return ok;
}

int Usage() {
    std::fprintf(stderr, "usage: file_scale save N PATH | load PATH | resave IN OUT\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return Usage();
    umlDiagClass doc;
    bool ok = false;
    if (!std::strcmp(argv[1], "save") && argc == 4) {
        benchGenerateClassDiagram(doc, std::atoi(argv[2]));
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
