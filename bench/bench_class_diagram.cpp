#include <filesystem>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlClass.h"
#include "classdiagram/umlDiagClass.h"
#include "classdiagram/umlRelations.h"

namespace {

// n classes on a grid, each with five attributes and five operations of one parameter, and n
// associations joining each class to the next.
void Generate(umlDiagClass& doc, int n) {
    std::vector<umlClass*> classes;
    for (int i = 0; i < n; ++i) {
        auto* c = new umlClass;
        c->name = "Class" + std::to_string(i);
        const wxPoint topLeft(200 * (i % 100), 200 * (i / 100));
        c->SetRect(topLeft, topLeft + wxPoint(120, 110));
        umlAttributeList attributes;
        umlOperationList operations;
        for (int m = 0; m < 5; ++m) {
            umlAttribute a(("attribute" + std::to_string(m)).c_str());
            a.type = "int";
            a.visibility = visPrivate;
            attributes.push_back(a);
            umlOperation o(("operation" + std::to_string(m)).c_str());
            o.type = "void";
            umlParameter p("value");
            p.type = "double";
            o.params.push_back(p);
            operations.push_back(o);
        }
        c->SetAttributes(attributes);
        c->SetOperations(operations);
        doc.Add(c);
        classes.push_back(c);
    }
    for (int i = 0; i < n; ++i) {
        auto* link = new umlAss;
        umlClass* a = classes[i];
        umlClass* b = classes[(i + 1) % n];
        link->Connect(a, b, a->GetTopLeft() + wxPoint(60, 55), b->GetTopLeft() + wxPoint(60, 55));
        doc.Add(link);
    }
}

std::string TempPath(int n) {
    return (std::filesystem::temp_directory_path() /
            ("plotra-bench-" + std::to_string(getpid()) + "-" + std::to_string(n) + ".kcd"))
        .string();
}

void BM_SaveClassDiagram(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    umlDiagClass doc;
    Generate(doc, n);
    const std::string path = TempPath(n);
    for (auto _ : state) {
        if (!doc.SaveAs(path.c_str()))
            state.SkipWithError("save failed");
    }
    std::filesystem::remove(path);
}

void BM_LoadClassDiagram(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string path = TempPath(n);
    {
        umlDiagClass doc;
        Generate(doc, n);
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
