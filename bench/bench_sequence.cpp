// A sequence diagram of N objects in a row, each with ten boxes that carry a message to the
// next object's box at the same height (10 N messages), all made by AddMessage under time
// synchronisation: adding a message, and moving one object with its boxes as a group.
#include <benchmark/benchmark.h>

#include "sequence/umlDiagSequence.h"
#include "sequence/umlSdObject.h"

namespace {

const int kMessagesPerObject = 10;

wxPoint Lifeline(int i, int k) {
    return {i * 100 + 34, 100 + k * 40};
}

void Generate(umlDiagSequence& doc, int n) {
    for (int i = 0; i < n; ++i) {
        auto* object = new umlSdObject;
        object->SetRect({i * 100, 0}, {i * 100 + 68, 34});
        object->CreateView();
        doc.Add(object);
    }
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < kMessagesPerObject; ++k)
            doc.AddMessage(Lifeline(i, k), Lifeline((i + 1) % n, k));
}

void BM_AddMessage(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    umlDiagSequence doc;
    Generate(doc, n);
    int k = 0;
    for (auto _ : state) {
        // Between two lifelines below every box made so far.
        const int y = 100 + kMessagesPerObject * 40 + (k++ % 1000) * 40;
        benchmark::DoNotOptimize(doc.AddMessage({34, y}, {134, y}));
    }
}

void BM_MoveGroup(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    umlDiagSequence doc;
    Generate(doc, n);
    (*doc.GetObjects().begin())->Select(true);
    for (auto _ : state)
        doc.MoveSelection({0, 0}, {1, 1});
}

} // namespace

BENCHMARK(BM_AddMessage)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveGroup)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
