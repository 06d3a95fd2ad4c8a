// The UI's real draw path on a busy home page (BusyCanvas.h: 300 images, 60 mixed Chinese and Latin
// texts, 3 masks, a scrolling list), each part of a frame on its own: the layout pass when nothing
// changed and after one text changed, a hit-test at a card, the draw of every canvas, and whole
// frames while the list scrolls. On the offscreen software renderer (real pixels) and on the none
// backend (the draw calls only).
#include <benchmark/benchmark.h>

#include <cmath>

#include "BusyCanvas.h"
#include "engine/loop/Engine.h"
#include "engine/render/Render.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"

namespace {

// Starts the engine on `backend` with the busy canvas built and settled; false if it cannot start.
bool Start(benchmark::State& state, engine::RenderBackend backend, bench::BusyCanvas& canvas) {
    engine::Ui::Reset();
    engine::EngineOptions o;
    o.backend = backend;
    o.silentAudio = true;
    if (!engine::Engine::Start(o)) {
        state.SkipWithError("backend did not start");
        return false;
    }
    canvas = bench::BuildBusyCanvas();
    for (int i = 0; i < 3; ++i) engine::Engine::Step(1.0 / 60);  // text laid out and cached
    state.counters["images"] = canvas.images;
    state.counters["texts"] = canvas.texts;
    state.counters["masks"] = canvas.masks;
    return true;
}

void Stop() {
    engine::Engine::Shutdown();
    engine::Ui::Reset();
}

void BM_BusyLayoutUnchanged(benchmark::State& state) {
    bench::BusyCanvas c;
    if (!Start(state, engine::RenderBackend::None, c)) return;
    for (auto _ : state) engine::Canvas::RefreshAll();
    Stop();
}
BENCHMARK(BM_BusyLayoutUnchanged)->Unit(benchmark::kMicrosecond);

void BM_BusyLayoutAfterATextChange(benchmark::State& state) {
    bench::BusyCanvas c;
    if (!Start(state, engine::RenderBackend::None, c)) return;
    auto* amount = c.root->Find("TopBar/Coin0/Amount")->GetComponent<engine::Text>();
    int n = 0;
    for (auto _ : state) {
        amount->SetText("金币 " + std::to_string(++n) + " Gold");
        engine::Canvas::RefreshAll();
    }
    Stop();
}
BENCHMARK(BM_BusyLayoutAfterATextChange)->Unit(benchmark::kMicrosecond);

void BM_BusyHitTest(benchmark::State& state) {
    bench::BusyCanvas c;
    if (!Start(state, engine::RenderBackend::None, c)) return;
    engine::Rect card = c.root->Find("Cards/Card37")->rectTransform()->ScreenRect();
    engine::Vec2 at = card.center();
    size_t hits = 0;
    for (auto _ : state) hits += engine::EventSystem::RaycastAll(at).size();
    state.counters["hits"] = benchmark::Counter(static_cast<double>(hits) / state.iterations());
    Stop();
}
BENCHMARK(BM_BusyHitTest)->Unit(benchmark::kMicrosecond);

void BusyDraw(benchmark::State& state, engine::RenderBackend backend) {
    bench::BusyCanvas c;
    if (!Start(state, backend, c)) return;
    for (auto _ : state) engine::Render::Frame();
    Stop();
}
void BM_BusyDrawOffscreen(benchmark::State& state) {
    BusyDraw(state, engine::RenderBackend::Offscreen);
}
void BM_BusyDrawNone(benchmark::State& state) {
    BusyDraw(state, engine::RenderBackend::None);
}
BENCHMARK(BM_BusyDrawOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyDrawNone)->Unit(benchmark::kMicrosecond);

// Whole frames (events, updates, layout, draw) while the list scrolls up and down.
void BusyFrame(benchmark::State& state, engine::RenderBackend backend) {
    bench::BusyCanvas c;
    if (!Start(state, backend, c)) return;
    int f = 0;
    for (auto _ : state) {
        c.list->SetVerticalNormalizedPosition(0.5f + 0.5f * std::sin(static_cast<float>(++f) * 0.05f));
        engine::Engine::Step(1.0 / 60);
    }
    Stop();
}
void BM_BusyFrameOffscreen(benchmark::State& state) {
    BusyFrame(state, engine::RenderBackend::Offscreen);
}
void BM_BusyFrameNone(benchmark::State& state) {
    BusyFrame(state, engine::RenderBackend::None);
}
BENCHMARK(BM_BusyFrameOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyFrameNone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
