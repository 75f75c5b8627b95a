/*
 * Benchmarks saving and loading a generated activity diagram of n elements through a temporary
 * file named by process id and size. The save benchmark writes the same diagram onto the same path
 * with SaveAs on each iteration. The load benchmark saves once before the timing, then loads a
 * fresh diagram on each iteration and checks its element count.
 */
#include <filesystem>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "activity/umlAdLinks.h"
#include "activity/umlAdNodes.h"
#include "activity/umlDiagActivity.h"

namespace {

// n/2 actions with two lines of activities on a grid, and n/2 transitions, each action to the
// next: n elements.
void Generate(umlDiagActivity& doc, int n) {
    std::vector<umlAdAction*> actions;
    for (int i = 0; i < n / 2; ++i) {
        auto* action = new umlAdAction;
        action->activities = "Step " + std::to_string(i) + "\nand check it";
        // There are 100 actions to a row, 200 apart across and 120 down, so action 150 sits at
        // (10000, 120).
        const wxPoint topLeft(200 * (i % 100), 120 * (i / 100));
        action->SetRect(topLeft, topLeft + wxPoint(100, 40));
        doc.Add(action);
        actions.push_back(action);
    }
    for (std::size_t i = 0; i < actions.size(); ++i) {
        auto* link = new umlAdTransition;
        link->transCond = "ok";
        umlAdAction* a = actions[i];
        // The last action links back to the first, so there are as many transitions as actions.
        umlAdAction* b = actions[(i + 1) % actions.size()];
        // Both ends sit at the centre of the 100 by 40 box.
        link->Connect(a, b, a->GetTopLeft() + wxPoint(50, 20), b->GetTopLeft() + wxPoint(50, 20));
        doc.Add(link);
    }
}

std::string TempPath(int n) {
    return (std::filesystem::temp_directory_path() /
            ("plotra-bench-" + std::to_string(getpid()) + "-" + std::to_string(n) + ".kad"))
        .string();
}

void BM_SaveActivityDiagram(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    umlDiagActivity doc;
    Generate(doc, n);
    const std::string path = TempPath(n);
    for (auto _ : state) {
        if (!doc.SaveAs(path.c_str()))
            state.SkipWithError("save failed");
    }
    // Each iteration handles the diagram's n elements.
    state.SetItemsProcessed(state.iterations() * n);
    std::filesystem::remove(path);
}

void BM_LoadActivityDiagram(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string path = TempPath(n);
    {
        umlDiagActivity doc;
        Generate(doc, n);
        if (!doc.SaveAs(path.c_str()))
            state.SkipWithError("save failed");
    }
    for (auto _ : state) {
        umlDiagActivity doc;
        // The count must equal n: the n/2 actions plus the n/2 transitions.
        if (!doc.Load(path.c_str()) || doc.Count(false) != n)
            state.SkipWithError("load failed");
    }
    state.SetItemsProcessed(state.iterations() * n);
    std::filesystem::remove(path);
}

BENCHMARK(BM_SaveActivityDiagram)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadActivityDiagram)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
