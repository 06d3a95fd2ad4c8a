// One fixed physics step (1/60 s) of the two replay games that run a rigid-body world, through
// their models' Update as a frame calls it:
//  - the fruits' world with a full stack: fruits dropped in turn at the plate's middle and either
//    side, each once the last has settled, until the stack stops growing (what falls off is removed,
//    as in play); the step then simulates the stack and runs the settle, fall-off and aiming checks;
//  - the fish pond in play: six fish swimming (each a body with a box, steered every step), the
//    hand's trigger, the pot's trigger and the border walls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Math.h"
#include "minigames/FruitsGameLogic.h"
#include "minigames/MiniGame10Logic.h"

namespace {

constexpr float kDt = 1.f / 60;

// Drops the waiting fruit at `x` on the stage (the finger moved sideways from the fruit, let go
// high above the drop line), then steps until the next one waits or `most` seconds have passed.
void DropAt(FruitsGameLogic& g, float x, float most) {
    const FruitsGameLogic::Fruit* c = g.Current();
    if (!c || !g.IsWaiting(*c)) return;
    float from = g.PositionOf(*c).x;
    g.PointerDown({from, 640});
    g.PointerMove({from + (x - from) / 0.9f, 640});
    g.PointerUp({from + (x - from) / 0.9f, 640});
    int dropped = g.Current() ? g.Current()->id : 0;
    for (float t = 0; t < most; t += kDt) {
        g.Update(kDt);
        const FruitsGameLogic::Fruit* next = g.Current();
        if (next && next->id != dropped && g.IsWaiting(*next)) return;
    }
}

FruitsData StackTuning() {
    FruitsData tuning;
    tuning.maxScore = 100000;  // the stack grows past the shipped end
    tuning.levelTime = 600;
    return tuning;
}

// The first `drops` drops in turn at the plate's middle, right and left; returns the most fruits on
// the stage after any of them and the drop that gave it.
std::pair<size_t, int> Stack(FruitsGameLogic& g, int drops) {
    const float offsets[3] = {0, 130, -130};
    std::pair<size_t, int> best{0, 0};
    for (int n = 0; n < drops; ++n) {
        DropAt(g, g.Data().platePosition.x + offsets[n % 3], 5);
        if (g.fruits.size() > best.first) best = {g.fruits.size(), n + 1};
    }
    return best;
}

void FruitsFullStackStep(benchmark::State& state) {
    // The same seed stacks the same way: the drops that make the tallest stack of 60 are played
    // again on a new world.
    int drops = 0;
    {
        FruitsGameLogic probe(StackTuning(), 1);
        probe.OnBegin();
        drops = Stack(probe, 60).second;
    }
    FruitsGameLogic g(StackTuning(), 1);
    g.OnBegin();
    Stack(g, drops);
    for (int i = 0; i < 120; ++i) g.Update(kDt);  // the last drop settles
    for (auto _ : state) g.Update(kDt);
    state.counters["fruits"] = static_cast<double>(g.fruits.size());  // the waiting one among them
    state.counters["price"] = g.curScore;
}
// Ten seconds of play a run: over a much longer one the stack would creep off the plate.
BENCHMARK(FruitsFullStackStep)->Iterations(600)->Repetitions(5)->Unit(benchmark::kMicrosecond);

void FishPondStep(benchmark::State& state) {
    MiniGame10Data tuning;
    tuning.gameTime = 600;
    auto g = std::make_unique<MiniGame10Logic>(tuning, 1);
    g->OnBegin();
    for (int i = 0; i < 60; ++i) g->Update(kDt);  // spawned and swimming
    for (auto _ : state) {
        g->Update(kDt);
        if (g->ended) {  // a long run outlasts the play: a new pond
            state.PauseTiming();
            g = std::make_unique<MiniGame10Logic>(tuning, 1);
            g->OnBegin();
            for (int i = 0; i < 60; ++i) g->Update(kDt);
            state.ResumeTiming();
        }
    }
    state.counters["fish"] = static_cast<double>(g->fishes.size());
}
BENCHMARK(FishPondStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
