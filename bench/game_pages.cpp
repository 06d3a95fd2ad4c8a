// The real game on the offscreen software renderer with the late-game save (LateGame.h). Measured:
// the draw of the home page, the work page, the build window and a replay game (each also drawn by
// SDL alone, A/B); the first frames of five windows (their texts rendered while they load); one
// frame's logic on the home page; the text cache after ten minutes of play (drawn once a second).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "LateGame.h"
#include "config/CfgManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/loop/Loop.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/TextWarmUp.h"
#include "minigames/MiniGameTable.h"
#include "state/HouseProxy.h"
#include "ui/frame/ViewManager.h"

namespace {

using namespace lategame;

void DrawLoop(benchmark::State& state, engine::Driver& d) {
    for (int i = 0; i < 3; ++i) engine::Render::Frame();  // texts rendered and uploaded
    for (auto _ : state) engine::Render::Frame();
    state.counters["draws"] = engine::Render::Get()->stats().drawCalls;
    state.counters["kept_MB"] = static_cast<double>(engine::Render::Get()->StretchBytes()) / (1 << 20);
    state.counters["world_sprites"] = static_cast<double>(engine::SpriteRenderer::DrawOrder().size());
    int open = 0;
    for (const auto* f : CfgManager::GetCfgList<BuildFloorCfg>()) open += HouseProxy::GetFloorInfo(f->Id)->LockState == 2;
    state.counters["open_floors"] = open;
    (void)d;
}

void BM_HomePageDraw(benchmark::State& state) {
    auto d = Home(state);
    if (!d) return;
    DrawLoop(state, *d);
    Shutdown(d);
}
BENCHMARK(BM_HomePageDraw)->Unit(benchmark::kMillisecond);

void BM_WorkPageDraw(benchmark::State& state) {
    auto d = Home(state);
    if (!d) return;
    TryTap(*d, "#NBarBtn1");
    d->Advance(1);
    DrawLoop(state, *d);
    Shutdown(d);
}
BENCHMARK(BM_WorkPageDraw)->Unit(benchmark::kMillisecond);

void BM_BuildWindowDraw(benchmark::State& state) {
    auto d = Home(state);
    if (!d) return;
    ViewManager::OpenView(ViewType::RoomUpgradeView, {0, CfgManager::GetCfgList<BuildPartsCfg>().front()->Id});
    d->Advance(1);
    DrawLoop(state, *d);
    Shutdown(d);
}
BENCHMARK(BM_BuildWindowDraw)->Unit(benchmark::kMillisecond);

void BM_MiniGameDraw(benchmark::State& state) {
    auto d = Home(state);
    if (!d) return;
    MiniGameTable::Open(1);
    d->Advance(1);
    DrawLoop(state, *d);
    Shutdown(d);
}
BENCHMARK(BM_MiniGameDraw)->Unit(benchmark::kMillisecond);

// Each page (0 home, 1 work, 2 build window, 3 replay game) drawn by SDL alone and with the
// software renderer's own drawing (SoftBlend, StretchCache): milliseconds of each (medians of the
// frames) and the output pixels that differ (none expected).
void BM_OwnDrawingAB(benchmark::State& state) {
    auto d = Home(state);
    if (!d) return;
    if (state.range(0) == 1) TryTap(*d, "#NBarBtn1");
    if (state.range(0) == 2)
        ViewManager::OpenView(ViewType::RoomUpgradeView, {0, CfgManager::GetCfgList<BuildPartsCfg>().front()->Id});
    if (state.range(0) == 3) MiniGameTable::Open(1);
    d->Advance(1);
    engine::Renderer* r = engine::Render::Get();
    auto screen = [r] {
        std::vector<engine::Color32> px;
        for (int y = 0; y < 1280; ++y)
            for (int x = 0; x < 720; ++x) px.push_back(r->ReadPixel(x, y).value_or(engine::Color32{}));
        return px;
    };
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    auto timed = [&](bool own) {
        r->SetOwnDrawing(own);
        std::vector<double> ms;
        for (int i = 0; i < 15; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            engine::Render::Frame();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        return median(ms);
    };
    for (auto _ : state) {
        double off = timed(false);
        auto sdl = screen();
        double on = timed(true);
        auto own = screen();
        size_t differ = 0;
        for (size_t i = 0; i < sdl.size(); ++i) differ += !(sdl[i] == own[i]);
        state.counters["ms_sdl"] = off;
        state.counters["ms_own"] = on;
        state.counters["pixels_differ"] = static_cast<double>(differ);
        state.counters["kept_MB"] = static_cast<double>(r->StretchBytes()) / (1 << 20);
        state.SetIterationTime(on / 1000);
    }
    Shutdown(d);
}
BENCHMARK(BM_OwnDrawingAB)->DenseRange(0, 3)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Frames run and drawn, as the windowed game runs them.
void Play(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
        engine::Loop::RunFrame(kDt);
        engine::Render::Frame();
    }
}

// The frames (logic and draw) from asking for each of five windows until it shows, on its first
// opening in this run, as the windowed game runs them (loads not waited for, the window's texts
// rendered over the frames before it shows, the home page drawn on every frame before): the
// slowest frame of each, of all, and the frames each took to show.
void BM_WindowFirstFrame(benchmark::State& state) {
    auto d = Home(state);
    if (!d) return;
    Play(0.5);
    const std::pair<ViewType, const char*> windows[] = {{ViewType::TaskView, "task"},
                                                        {ViewType::SettingView, "setting"},
                                                        {ViewType::BuildingUpgradeView, "overview"},
                                                        {ViewType::RoleView, "role"},
                                                        {ViewType::SignView, "sign"}};
    for (auto _ : state) {
        double worst = 0;
        for (auto [w, name] : windows) {
            engine::Assets::SetWaitForLoads(false);
            ViewManager::OpenView(w);
            double slowest = 0;
            int frames = 0;
            for (; frames < 240; ++frames) {
                auto t0 = std::chrono::steady_clock::now();
                engine::Loop::RunFrame(kDt);
                engine::Render::Frame();
                double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                slowest = std::max(slowest, ms);
                BaseView* v = ViewManager::GetView(w);
                if (v && v->node()->activeInHierarchy() && !engine::TextWarmUp::Holds(v->node())) break;
            }
            engine::Assets::SetWaitForLoads(true);
            state.counters[std::string("ms_") + name] = slowest;
            state.counters[std::string("frames_") + name] = frames + 1;
            worst = std::max(worst, slowest);
            ViewManager::CloseView(w, true);
            Play(0.5);
        }
        state.SetIterationTime(worst / 1000);
    }
    Shutdown(d);
}
BENCHMARK(BM_WindowFirstFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// One frame's logic on the home page (no draw).
void BM_HomeLogicFrame(benchmark::State& state) {
    auto d = Home(state);
    if (!d) return;
    long collections = engine::Loop::Collections();
    for (auto _ : state) engine::Loop::RunFrame(kDt);
    state.counters["collections_per_frame"] =
        static_cast<double>(engine::Loop::Collections() - collections) / static_cast<double>(state.iterations());
    Shutdown(d);
}
BENCHMARK(BM_HomeLogicFrame)->Unit(benchmark::kMicrosecond);

// Ten minutes of play on the home page, drawn once a second: what the text cache holds then.
void BM_TextCacheAfterTenMinutes(benchmark::State& state) {
    auto d = Home(state);
    if (!d) return;
    engine::Render::Frame();  // the page's lasting texts
    size_t start = engine::TextCache::Count(), startBytes = engine::TextCache::Bytes();
    for (auto _ : state) {
        for (int f = 0; f < 36000; ++f) {
            engine::Loop::RunFrame(kDt);
            if (f % 60 == 0) engine::Render::Frame();
        }
    }
    state.counters["entries_at_start"] = static_cast<double>(start);
    state.counters["entries"] = static_cast<double>(engine::TextCache::Count());
    state.counters["MB_growth"] = static_cast<double>(engine::TextCache::Bytes() - startBytes) / (1 << 20);
    Shutdown(d);
}
BENCHMARK(BM_TextCacheAfterTenMinutes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
