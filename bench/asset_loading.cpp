// A window of 50 new sprites opens: 50 images ask for 50 PNG files (256x256) that no load has
// brought yet, and frames run, as in the windowed game (loads are never waited for), until every
// image has its sprite. Reported per frame of that opening: the time the frame spends on loading
// (the asset completions between the input and the update phases), its worst and mean, the whole
// frame's worst, the draw's worst (the first draw of a sprite uploads its pixels) against the
// draw of the same window once settled, and the frames it takes.
// The second run waits for the workers at each frame, as headless runs do, for comparison: there
// the frame after the request holds every read and decode.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Node.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FrameHooks.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteAssets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kSprites = 50;

// 50 distinct PNG files drawn by the offscreen renderer.
fs::path WriteArt() {
    fs::path root = fs::temp_directory_path() / ("hm_bench_art_" + std::to_string(getpid()));
    fs::create_directories(root / "UI");
    engine::Render::Init({engine::RenderBackend::Offscreen, 256, 256});
    for (int i = 0; i < kSprites; ++i) {
        auto* r = engine::Render::Get();
        r->BeginFrame(engine::Color::FromBytes(static_cast<uint8_t>(i * 5), 100, static_cast<uint8_t>(255 - i * 5)));
        r->FillRect({static_cast<float>(i), 10, 100, 100}, engine::Color::FromBytes(250, 250, 20));
        r->EndFrame();
        r->Screenshot(root / "UI" / ("icon" + std::to_string(i) + ".png"));
    }
    engine::Render::Reset();
    return root;
}

void OpenWindow(benchmark::State& state, bool waitForLoads) {
    fs::path root = WriteArt();
    engine::Ui::Reset();
    engine::EngineOptions o;
    o.backend = engine::RenderBackend::Offscreen;
    o.silentAudio = true;
    if (!engine::Engine::Start(o)) {
        state.SkipWithError("backend did not start");
        return;
    }
    engine::Assets::SetRoot(root);
    Clock::time_point before;
    double loading = 0;
    engine::FrameHooks::Add(engine::FramePhase::PointerEvents, [&] { before = Clock::now(); }, INT_MAX);
    engine::FrameHooks::Add(
        engine::FramePhase::EarlyUpdate,
        [&] { loading = std::chrono::duration<double, std::milli>(Clock::now() - before).count(); }, INT_MIN);
    Clock::time_point drawStart;
    double draw = 0;
    engine::FrameHooks::Add(engine::FramePhase::Render, [&] { drawStart = Clock::now(); }, INT_MIN);
    engine::FrameHooks::Add(
        engine::FramePhase::Render,
        [&] { draw = std::chrono::duration<double, std::milli>(Clock::now() - drawStart).count(); }, INT_MAX);

    double worstLoad = 0, sumLoad = 0, worstFrame = 0, worstDraw = 0, settledDraw = 0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Assets::Reset();  // every sprite is new again
        engine::Assets::SetWaitForLoads(waitForLoads);
        engine::SpriteAssets::Reset();
        engine::Node* window = engine::Canvas::Create("Window")->node();
        std::vector<engine::Image*> images;
        state.ResumeTiming();
        for (int i = 0; i < kSprites; ++i) {
            engine::Node* n = engine::Node::CreateUI("Icon" + std::to_string(i), window);
            auto* image = n->AddComponent<engine::Image>();
            image->LoadSprite("Assets/AddressableAsset/UI/icon" + std::to_string(i) + ".png");
            images.push_back(image);
        }
        auto loaded = [&] {
            return std::all_of(images.begin(), images.end(), [](engine::Image* i) { return i->sprite() != nullptr; });
        };
        for (int f = 0; f < 600 && !loaded(); ++f) {
            auto start = Clock::now();
            engine::Engine::Step(1.0 / 60);
            double frame = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            worstFrame = std::max(worstFrame, frame);
            worstDraw = std::max(worstDraw, draw);
            worstLoad = std::max(worstLoad, loading);
            sumLoad += loading;
            ++frames;
        }
        engine::Engine::Step(1.0 / 60);  // the first draw of the last ones
        worstDraw = std::max(worstDraw, draw);
        state.PauseTiming();
        engine::Engine::Step(1.0 / 60);
        settledDraw = std::max(settledDraw, draw);
        if (!loaded()) state.SkipWithError("the sprites did not arrive");
        engine::Node::Destroy(window);
        engine::Engine::Step(1.0 / 60);
        state.ResumeTiming();
    }
    state.counters["load_ms_worst"] = worstLoad;
    state.counters["load_ms_mean"] = frames ? sumLoad / static_cast<double>(frames) : 0;
    state.counters["frame_ms_worst"] = worstFrame;
    state.counters["draw_ms_worst"] = worstDraw;       // with the first uploads of new pixels
    state.counters["draw_ms_settled"] = settledDraw;  // the same window once everything is there
    state.counters["frames_to_open"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    engine::Engine::Shutdown();
    engine::Ui::Reset();
    fs::remove_all(root);
}
void BM_OpenWindowWith50NewSprites(benchmark::State& state) {
    OpenWindow(state, false);
}
void BM_OpenWindowWith50NewSpritesWaiting(benchmark::State& state) {
    OpenWindow(state, true);
}
BENCHMARK(BM_OpenWindowWith50NewSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindowWith50NewSpritesWaiting)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
