// The real game on the offscreen software renderer with a late-game save: every floor, room and
// part open and all six characters walking. The save is made through the game's own models in a
// first run (a new save played past the opening comic, then the house unlocked and saved), and the
// game boots again on it. Measured: the draw of the home page, the work page, the build window and
// a replay game; the first frame of five windows (text not rendered before); one frame's logic on
// the home page; the text cache after ten minutes of play (drawn once a second).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/GameReset.h"
#include "boot/Main.h"
#include "config/CfgManager.h"
#include "core/platform/GameConfig.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/save/SaveStorage.h"
#include "core/time/TimeHelper.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/loop/Loop.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextCache.h"
#include "minigames/MiniGameTable.h"
#include "state/HouseProxy.h"
#include "state/RoleProxy.h"
#include "ui/frame/ViewManager.h"

namespace {

namespace fs = std::filesystem;
constexpr double kDt = 1.0 / 60;

// The time page answers at once with a fixed date.
void FakeClock() {
    TimeHelper::SetTimePage("http://127.0.0.1/");
    TimeHelper::SetTransport(
        [](const std::string&, int, std::function<void(TimeReply)> done) {
            TimeReply r;
            r.ok = true;
            r.headers = {{"Date", "Sun, 27 Dec 2026 06:00:00 GMT"}};
            done(r);
        },
        [] { return true; });
}

void TryTap(engine::Driver& d, const std::string& target) {
    if (engine::Driver::Find(target) && engine::Driver::Shown(target)) d.Tap(target);
}

// Boots the game in `dir` on the offscreen renderer and plays past the loading window.
std::unique_ptr<engine::Driver> Boot(const fs::path& dir, bool newSave) {
    GameReset::Run();
    std::string error;
    if (!SaveStorage::Open(dir, error)) return nullptr;
    engine::Assets::SetRoot(HM_ASSETS_DIR);
    GameConfig::Apply(nlohmann::json::parse(R"({"gameConfig": {"isGuide": false, "Debug": false}})"));
    FakeClock();
    auto d = std::make_unique<engine::Driver>(engine::RenderBackend::Offscreen);
    if (!d->ok() || !engine::FontLibrary::Ready(error)) return nullptr;
    Main::Boot();
    d->Advance(4);
    TryTap(*d, "#StartBtnObj");
    d->Advance(1);
    if (newSave) {
        TryTap(*d, "#SkipBtnObj");
        d->Advance(1.5);
    }
    TryTap(*d, "#SignView/Bg/btnClose");
    d->Advance(1);
    return d;
}

void Shutdown(std::unique_ptr<engine::Driver>& d) {
    PlayerPrefsManager::OnApplicationQuit();
    d.reset();
    SaveStorage::Close();
    GameReset::Run();
}

// The late-game save, made once per program in a temporary folder (removed at exit).
struct RemovedAtExit {
    fs::path dir;
    ~RemovedAtExit() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
};

const fs::path& LateSave() {
    static fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "hm-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return fs::path();
        static RemovedAtExit removed{pattern};
        auto d = Boot(pattern, true);
        if (!d) return fs::path();
        for (const auto* f : CfgManager::GetCfgList<BuildFloorCfg>()) HouseProxy::GetFloorInfo(f->Id)->LockState = 2;
        for (const auto* r : CfgManager::GetCfgList<BuildRoomCfg>()) HouseProxy::GetRoomInfo(r->Id)->LockState = 2;
        for (const auto* p : CfgManager::GetCfgList<BuildPartsCfg>()) HouseProxy::GetPartInfo(p->Id)->Lv = 1;
        RoleProxy::CheckRoleAct();
        PlayerPrefsManager::Save();
        Shutdown(d);
        return fs::path(pattern);
    }();
    return dir;
}

// The game on the late save, on the home page with the characters under way.
std::unique_ptr<engine::Driver> Home(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const fs::path& dir = LateSave();
    auto d = dir.empty() ? nullptr : Boot(dir, false);
    if (!d) {
        state.SkipWithError("the game did not start");
        return nullptr;
    }
    d->Advance(10);
    return d;
}

void DrawLoop(benchmark::State& state, engine::Driver& d) {
    for (int i = 0; i < 3; ++i) engine::Render::Frame();  // texts rendered and uploaded
    for (auto _ : state) engine::Render::Frame();
    state.counters["draws"] = engine::Render::Get()->stats().drawCalls;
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

// The work page drawn with and without the kept stretches (StretchCache): milliseconds of each
// (medians of the frames) and the output pixels that differ (none expected).
void BM_WorkPageStretchesAB(benchmark::State& state) {
    auto d = Home(state);
    if (!d) return;
    TryTap(*d, "#NBarBtn1");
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
    auto timed = [&](bool keep) {
        r->SetKeepStretches(keep);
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
        auto kept = screen();
        size_t differ = 0;
        for (size_t i = 0; i < sdl.size(); ++i) differ += !(sdl[i] == kept[i]);
        state.counters["ms_sdl"] = off;
        state.counters["ms_kept"] = on;
        state.counters["pixels_differ"] = static_cast<double>(differ);
        state.counters["kept_MB"] = static_cast<double>(r->StretchBytes()) / (1 << 20);
        state.SetIterationTime(on / 1000);
    }
    Shutdown(d);
}
BENCHMARK(BM_WorkPageStretchesAB)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ExpWorkWorld(benchmark::State& state) {
    auto d = Home(state);
    if (!d) return;
    TryTap(*d, "#NBarBtn1");
    d->Advance(1);
    engine::Renderer* r = engine::Render::Get();
    auto screen = [r] {
        std::vector<engine::Color32> px;
        for (int y = 0; y < 1280; ++y)
            for (int x = 0; x < 720; ++x) px.push_back(r->ReadPixel(x, y).value_or(engine::Color32{}));
        return px;
    };
    for (auto _ : state) {
        engine::Render::Frame();
        auto a = screen();
        r->Screenshot("/tmp/frames_work_a.png");
        engine::Node* world = engine::Camera::main()->node()->root();
        world->SetCovered(true);
        auto t0 = std::chrono::steady_clock::now();
        engine::Render::Frame();
        state.counters["ms_noworld"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        auto b = screen();
        r->Screenshot("/tmp/frames_work_b.png");
        size_t differ = 0;
        for (size_t i = 0; i < a.size(); ++i) differ += !(a[i] == b[i]);
        state.counters["differ"] = static_cast<double>(differ);
        world->SetCovered(false);
    }
    Shutdown(d);
}
BENCHMARK(BM_ExpWorkWorld)->Iterations(1)->Unit(benchmark::kMillisecond);

// The frames (logic and draw) from asking for each of five windows until it shows, on its first
// opening in this run (its texts not yet rendered): the slowest frame of each, and of all.
void BM_WindowFirstFrame(benchmark::State& state) {
    auto d = Home(state);
    if (!d) return;
    const std::pair<ViewType, const char*> windows[] = {{ViewType::TaskView, "task"},
                                                        {ViewType::SettingView, "setting"},
                                                        {ViewType::BuildingUpgradeView, "overview"},
                                                        {ViewType::RoleView, "role"},
                                                        {ViewType::SignView, "sign"}};
    for (auto _ : state) {
        double worst = 0;
        for (auto [w, name] : windows) {
            ViewManager::OpenView(w);
            double slowest = 0;
            for (int f = 0; f < 120; ++f) {
                auto t0 = std::chrono::steady_clock::now();
                engine::Loop::RunFrame(kDt);
                engine::Render::Frame();
                double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                slowest = std::max(slowest, ms);
                BaseView* v = ViewManager::GetView(w);
                if (v && v->node()->activeInHierarchy()) break;
            }
            state.counters[std::string("ms_") + name] = slowest;
            worst = std::max(worst, slowest);
            ViewManager::CloseView(w, true);
            d->Advance(0.5);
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
