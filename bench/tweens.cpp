// One tween update with 10,000 live tweens: endless yoyo loops so none finish. Three mixes:
// transform tweens on 2,000 nodes (moves, scales, rotations, punches), plain float tweens, and
// sequences of two steps with a callback each.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Node.h"
#include "engine/loop/Loop.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 10000;
constexpr float kDt = 1.0f / 60;

void NodeTweensFrame(benchmark::State& state) {
    engine::Loop::ResetAll();
    engine::Tweens::Reset();
    std::vector<engine::Node*> nodes;
    // Creates 2,000 nodes, so the 10,000 tweens come to five on each.
    for (int i = 0; i < kTweens / 5; ++i) nodes.push_back(engine::Node::Create("n"));
    for (int i = 0; i < kTweens; ++i) {
        // Since 2,000 is a multiple of 5, a node's five tweens all take the same case below: node
        // 0 gets tweens 0, 2000, 4000, 6000 and 8000, all moves. Each kind therefore runs on its
        // own 400 nodes, and tweens of one kind compete for the same property.
        engine::Transform* t = nodes[i % nodes.size()]->transform();
        engine::TweenPtr tw;
        switch (i % 5) {
            case 0:
                // Durations spread from 1.0 to 1.6 seconds, so these moves do not all turn round
                // in the same frame.
                tw = engine::NodeTweens::MoveLocal(t, {100, 50, 0}, 1 + (i % 7) * 0.1f);
                break;
            case 1:
                tw = engine::NodeTweens::Scale(t, 2, 0.8f);
                break;
            case 2:
                tw = engine::NodeTweens::RotateZ(t, 180, 1.5f);
                break;
            case 3:
                tw = engine::NodeTweens::MoveLocalY(t, 30, 0.6f);
                break;
            default:
                tw = engine::NodeTweens::PunchScale(t, {0.2f, 0.2f, 0}, 0.5f);
                break;
        }
        tw->SetLoops(-1, engine::LoopType::Yoyo);
    }
    // One update before timing keeps any work done only on a tween's first update out of the
    // measurement.
    engine::Tweens::Update(kDt, kDt);
    for (auto _ : state) engine::Tweens::Update(kDt, kDt);
    state.counters["tweens"] = engine::Tweens::ActiveCount();
    engine::Tweens::Reset();
    engine::Loop::ResetAll();
}
BENCHMARK(NodeTweensFrame)->Unit(benchmark::kMicrosecond);

void FloatTweensFrame(benchmark::State& state) {
    engine::Tweens::Reset();
    // Sized once and not resized afterwards, because the tweens' getters and setters keep raw
    // pointers to its elements; a reallocation would leave them dangling.
    std::vector<float> values(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        engine::Tweens::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 100,
                                  1 + (i % 9) * 0.1f)
            ->SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::Tweens::Update(kDt, kDt);
    for (auto _ : state) engine::Tweens::Update(kDt, kDt);
    state.counters["tweens"] = engine::Tweens::ActiveCount();
    // Drops the tweens before values goes out of scope, since their lambdas point into it.
    engine::Tweens::Reset();
}
BENCHMARK(FloatTweensFrame)->Unit(benchmark::kMicrosecond);

void SequencesFrame(benchmark::State& state) {
    engine::Tweens::Reset();
    std::vector<float> values(kTweens);
    int calls = 0;
    // Each sequence holds two tweens, so 5,000 sequences make 10,000 tweens.
    for (int i = 0; i < kTweens / 2; ++i) {
        // Sequence i owns slots 2i and 2i+1, the second reached as v[1], so no two tweens write
        // the same float; the last sequence, 4999, uses 9998 and 9999.
        float* v = &values[i * 2];
        auto s = engine::Tweens::NewSequence();
        auto a = engine::Tweens::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 10, 0.5f);
        auto b = engine::Tweens::To<float>([v] { return v[1]; }, [v](const float& x) { v[1] = x; }, 10, 0.5f);
        // The callback captures calls by reference, so the sequences must be gone before this
        // function returns; the Reset at the end sees to that.
        s->Append(a)
            .AppendCallback([&calls] { ++calls; })
            .Join(b)
            .AppendInterval(0.1f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::Tweens::Update(kDt, kDt);
    for (auto _ : state) engine::Tweens::Update(kDt, kDt);
    state.counters["sequences"] = engine::Tweens::ActiveCount();
    // Using the count here keeps the compiler from treating the callbacks' increments as dead
    // work.
    benchmark::DoNotOptimize(calls);
    engine::Tweens::Reset();
}
BENCHMARK(SequencesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
