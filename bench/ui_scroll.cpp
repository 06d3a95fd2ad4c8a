// A 60-frame scroll of the UI demo's recycled list of 200 rows: a finger drags the list up over
// 60 frames through the real input path (event system, scroll rect, recycling, layouts), and each
// frame is drawn. On the offscreen software renderer (real pixels, text from the block cache) and
// on the none backend (the logic and the draw calls only).
#include <benchmark/benchmark.h>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/ui/RecycleList.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiDemo.h"

namespace {

void ScrollList(benchmark::State& state, engine::RenderBackend backend) {
    engine::Ui::Reset();
    engine::EngineOptions o;
    o.backend = backend;
    if (!engine::Engine::Start(o)) {
        state.SkipWithError("backend did not start");
        return;
    }
    engine::Node* root = engine::UiDemo::Build();
    auto* list = root->Find("List")->GetComponent<engine::RecycleList>();
    engine::Engine::Step(1.0 / 60);
    long rows = 0;
    for (auto _ : state) {
        // Press in the list, drag 1,200 pixels up over 60 frames, release; then back to the top.
        engine::Vec2 at{360, 1200};
        engine::Input::InjectPointerDown(0, at);
        for (int f = 0; f < 60; ++f) {
            at.y -= 20;
            engine::Input::InjectPointerMove(0, at);
            engine::Engine::Step(1.0 / 60);
        }
        engine::Input::InjectPointerUp(0, at);
        state.PauseTiming();
        rows += list->VisibleCells().front().first;
        engine::Engine::Step(1.0 / 60);
        list->JumpTo(0);
        engine::Engine::Step(1.0 / 60);
        state.ResumeTiming();
    }
    state.counters["first_row_after"] = benchmark::Counter(static_cast<double>(rows) / state.iterations());
    state.counters["frame_ms"] =
        benchmark::Counter(60, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::Engine::Shutdown();
    engine::Ui::Reset();
}

void BM_UiScroll60FramesOffscreen(benchmark::State& state) {
    ScrollList(state, engine::RenderBackend::Offscreen);
}
void BM_UiScroll60FramesNone(benchmark::State& state) {
    ScrollList(state, engine::RenderBackend::None);
}

}  // namespace

BENCHMARK(BM_UiScroll60FramesOffscreen)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_UiScroll60FramesNone)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
