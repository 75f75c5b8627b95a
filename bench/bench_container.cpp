// Saving, loading (with the reference fix-up) and deleting half of a generated diagram of N
// boxes in a grid and N links, each box linked to the next.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "tests/support/testDiagram.h"

namespace {

void Generate(testDiagram& doc, int n) {
    std::vector<testNode*> nodes;
    for (int i = 0; i < n; ++i) {
        auto* node = new testNode;
        const int x = (i % 100) * 150, y = (i / 100) * 100;
        node->SetRect({x, y}, {x + 100, y + 50});
        doc.Add(node);
        nodes.push_back(node);
    }
    for (int i = 0; i < n; ++i) {
        auto* link = new testLink;
        myLoNode* from = nodes[i];
        myLoNode* to = nodes[(i + 1) % n];
        int l, r, t, b, l2, r2, t2, b2;
        from->GetBounds(&l, &r, &t, &b);
        to->GetBounds(&l2, &r2, &t2, &b2);
        link->Connect(from, to, {(l + r) / 2, (t + b) / 2}, {(l2 + r2) / 2, (t2 + b2) / 2});
        doc.Add(link);
    }
}

std::string FileFor(int n) {
    return "/tmp/plotra-bench-" + std::to_string(getpid()) + "-" + std::to_string(n) + ".diagram";
}

void BM_Save(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    testDiagram doc;
    Generate(doc, n);
    const std::string path = FileFor(n);
    for (auto _ : state)
        if (!doc.SaveAs(path.c_str()))
            state.SkipWithError("save failed");
    unlink(path.c_str());
}

void BM_Load(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string path = FileFor(n);
    {
        testDiagram doc;
        Generate(doc, n);
        doc.SaveAs(path.c_str());
    }
    for (auto _ : state) {
        testDiagram doc;
        if (!doc.Load(path.c_str()) || doc.Count(false) != 2 * n)
            state.SkipWithError("load failed");
    }
    unlink(path.c_str());
}

void BM_DeleteHalf(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* doc = new testDiagram;
        Generate(*doc, n);
        doc->CreateViews();
        // Every fourth box (taking the links on both its sides) and every fourth link besides:
        // half the elements, spread over the whole list.
        int nodeIndex = 0, linkIndex = 0;
        for (myDrawable* object : doc->GetObjects()) {
            const bool node = dynamic_cast<myLoNode*>(object) != nullptr;
            if (node ? nodeIndex++ % 4 == 0 : linkIndex++ % 4 == 1)
                object->myDrawable::Select(true);
        }
        state.ResumeTiming();
        doc->DeleteSelected();
        state.PauseTiming();
        if (doc->Count(false) != n)
            state.SkipWithError("wrong count after delete");
        delete doc;
        state.ResumeTiming();
    }
}

// A node linked to N others; every second link goes, then the node itself.
void BM_DeleteAroundHub(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* doc = new testDiagram;
        auto* hub = new testNode;
        hub->SetRect({0, 0}, {100, 50});
        doc->Add(hub);
        std::vector<testLink*> links;
        for (int i = 0; i < n; ++i) {
            auto* node = new testNode;
            const int x = (i % 100) * 150, y = 100 + (i / 100) * 100;
            node->SetRect({x, y}, {x + 100, y + 50});
            doc->Add(node);
            auto* link = new testLink;
            link->Connect(hub, node, {50, 25}, {x + 50, y + 25});
            doc->Add(link);
            links.push_back(link);
        }
        doc->CreateViews();
        for (int i = 0; i < n; i += 2)
            links[i]->myDrawable::Select(true);
        state.ResumeTiming();
        doc->DeleteSelected();
        doc->Remove(hub);
        state.PauseTiming();
        if (doc->Count(false) != n)
            state.SkipWithError("wrong count after delete");
        delete doc;
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_Save)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// 200k as well: from 10k to 100k the objects outgrow the processor's caches, which alone costs
// more than the tenfold count; from 100k to 200k the growth is the algorithm's.
BENCHMARK(BM_DeleteHalf)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteAroundHub)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
