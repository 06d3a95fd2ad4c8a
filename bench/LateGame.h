#pragma once
// The real game on the offscreen software renderer with a late-game save, for the benchmarks: every
// floor, room and part open and all six characters walking. The save is made through the game's
// own models in a first run (a new save played past the opening comic, then the house unlocked and
// saved), and the game boots again on it.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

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
#include "engine/testing/Driver.h"
#include "engine/ui/Font.h"
#include "state/HouseProxy.h"
#include "state/RoleProxy.h"

namespace lategame {

namespace fs = std::filesystem;
inline constexpr double kDt = 1.0 / 60;

// The time page answers at once with a fixed date.
inline void FakeClock() {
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

inline void TryTap(engine::Driver& d, const std::string& target) {
    if (engine::Driver::Find(target) && engine::Driver::Shown(target)) d.Tap(target);
}

// Boots the game in `dir` on the offscreen renderer and plays past the loading window.
inline std::unique_ptr<engine::Driver> Boot(const fs::path& dir, bool newSave) {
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

inline void Shutdown(std::unique_ptr<engine::Driver>& d) {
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

inline const fs::path& LateSave() {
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
inline std::unique_ptr<engine::Driver> Home(benchmark::State& state) {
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

}  // namespace lategame
