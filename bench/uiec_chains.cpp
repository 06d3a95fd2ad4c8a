// One frame with 500 event chains running: each runner loops without end over a move, a fade, a
// scale, a pause and a callback, on its own UI node. The frame covers the tween update and every
// chain component's progress update.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Node.h"
#include "engine/loop/Loop.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/uiec/UIECDecorators.h"
#include "ui/uiec/UIECGraphicSteps.h"
#include "ui/uiec/UIECRunner.h"
#include "ui/uiec/UIECTransformSteps.h"

namespace {

constexpr int kChains = 500;
constexpr double kDt = 1.0 / 60;

UIEC::UIECList Steps(int i, int* calls) {
    auto move = std::make_shared<UIEC::MoveToLocal>();
    move->runType = UIEC::RunType::Follow;
    move->to = {100.0f + i % 7, 20, 0};
    move->duration = 0.5f + (i % 5) * 0.1f;
    auto fade = std::make_shared<UIEC::Fade>();
    fade->value = 0.5f;
    auto scale = std::make_shared<UIEC::ScaleToLocal>();
    scale->runType = UIEC::RunType::Follow;
    scale->to = {1.2f, 1.2f, 1};
    auto pause = std::make_shared<UIEC::Interval>();
    pause->interval = 0.1f;
    auto event = std::make_shared<UIEC::Event>();
    event->callback.AddListener([calls] { ++*calls; });
    auto loop = std::make_shared<UIEC::Loop>();
    loop->loopType = engine::LoopType::Yoyo;
    return {move, fade, scale, pause, event, loop};
}

void RunningChainsFrame(benchmark::State& state) {
    engine::Loop::ResetAll();
    int calls = 0;
    std::vector<UIEC::UIECRunner*> runners;
    for (int i = 0; i < kChains; ++i) {
        engine::Node* n = engine::Node::CreateUI("chain");
        n->AddComponent<engine::Image>();
        auto* r = n->AddComponent<UIEC::UIECRunner>();
        r->animations = Steps(i, &calls);
        runners.push_back(r);
    }
    for (auto* r : runners) r->RunImmediately();
    engine::Loop::RunFrame(kDt);
    for (auto _ : state) engine::Loop::RunFrame(kDt);
    int running = 0;
    for (auto* r : runners) running += r->IsRunning() ? 1 : 0;
    state.counters["chains"] = running;
    engine::Loop::ResetAll();
}
BENCHMARK(RunningChainsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
