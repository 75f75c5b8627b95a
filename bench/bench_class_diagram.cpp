/*
 * Benchmarks saving and loading a class diagram made by benchGenerateClassDiagram through a
 * temporary .kcd file named by process id and class count. A load must give back twice n elements:
 * the classes and their associations.
 */
#include <filesystem>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/classDiagramGenerator.h"
#include "classdiagram/umlDiagClass.h"

namespace {

std::string TempPath(int n) {
    return (std::filesystem::temp_directory_path() /
            ("plotra-bench-" + std::to_string(getpid()) + "-" + std::to_string(n) + ".kcd"))
        .string();
}

void BM_SaveClassDiagram(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    umlDiagClass doc;
    benchGenerateClassDiagram(doc, n);
    const std::string path = TempPath(n);
    for (auto _ : state) {
        if (!doc.SaveAs(path.c_str()))
            state.SkipWithError("save failed");
    }
    // The file is removed once all runs are done.
    std::filesystem::remove(path);
}

void BM_LoadClassDiagram(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string path = TempPath(n);
    {
        umlDiagClass doc;
        benchGenerateClassDiagram(doc, n);
        // The file is written once, outside the timed loop, so that only loading is measured.
        if (!doc.SaveAs(path.c_str()))
            state.SkipWithError("save failed");
    }
    for (auto _ : state) {
        umlDiagClass doc;
        if (!doc.Load(path.c_str()) || doc.Count(false) != 2 * n)
            state.SkipWithError("load failed");
    }
    std::filesystem::remove(path);
}

BENCHMARK(BM_SaveClassDiagram)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadClassDiagram)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
