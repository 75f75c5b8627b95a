// One file operation per process, so that /usr/bin/time or heaptrack see its time and peak
// memory alone:
//   file_scale save N PATH     generates N classes (see classDiagramGenerator.h) and saves them
//   file_scale load PATH       loads a class diagram
//   file_scale resave IN OUT   loads IN and saves it as OUT
//   file_scale floor PATH      reads PATH with a streaming expat parse that builds nothing: the
//                              least any load of the same bytes can take
// Each prints the milliseconds the load or save took and the number of objects (elements, for
// the floor).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <expat.h>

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
    std::fprintf(stderr,
                 "usage: file_scale save N PATH | load PATH | resave IN OUT | floor PATH\n");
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
