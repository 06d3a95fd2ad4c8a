// One logic frame of the full house with its six characters: every floor and room open, every part
// built, every role unlocked, the characters walking on the real walk grid (A* on every new
// destination), passing doors and floors and playing interactions, plus a depth sort each frame.
// No renderer. The budget is 1 ms a frame; "worst_us" is the slowest frame seen (new paths).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "boot/GameReset.h"
#include "characters/CharactersFeature.h"
#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/GameHooks.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/loop/Loop.h"
#include "engine/random/Random.h"
#include "house/HouseCtl.h"
#include "house/HouseDoc.h"
#include "house/HouseFeature.h"
#include "house/HouseSceneBuilder.h"
#include "state/HouseProxy.h"
#include "state/RoleProxy.h"
#include "state/StateFeature.h"

namespace {

constexpr double kDt = 1.0 / 60;

bool BuildHouseWithCharacters() {
    engine::Log::SetEcho(false);
    GameReset::Run();
    engine::Loop::ResetAll();
    StateFeature::Register();
    HouseFeature::Register();
    CharactersFeature::Register();
    if (!CfgManager::LoadFromRoot(HM_ASSETS_DIR)) return false;
    PlayerPrefsManager::userData = UserData{};
    TimeHelper::netTimeStamp = 1798351200;
    GameHooks::RunInits();
    for (const auto* f : CfgManager::GetCfgList<BuildFloorCfg>()) HouseProxy::GetFloorInfo(f->Id)->LockState = 2;
    for (const auto* r : CfgManager::GetCfgList<BuildRoomCfg>()) HouseProxy::GetRoomInfo(r->Id)->LockState = 2;
    for (const auto* p : CfgManager::GetCfgList<BuildPartsCfg>()) HouseProxy::GetPartInfo(p->Id)->Lv = 1;
    RoleProxy::CheckRoleAct();
    house::HouseDoc doc;
    std::string error;
    if (!house::HouseDocs::LoadFrom(HM_ASSETS_DIR, doc, error)) return false;
    ScheduleHelper::Install();
    engine::Random::InitState(1);
    engine::Node* root = engine::Node::CreateDetached("HouseWorld");
    HouseSceneBuilder::Build(*root, doc);
    root->SetParent(nullptr);
    engine::Loop::RunFrame(kDt);
    ListenerManager::Trigger(GEventType::GameInitLoadingOk);
    for (int i = 0; i < 600; ++i) engine::Loop::RunFrame(kDt);  // ten seconds: everyone under way
    return HouseCtl::instance != nullptr;
}

void BM_HouseWithCharactersFrame(benchmark::State& state) {
    if (!BuildHouseWithCharacters()) {
        state.SkipWithError("the house could not be built");
        return;
    }
    double worst = 0;
    int over = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        engine::Loop::RunFrame(kDt);
        HouseCtl::instance->SortActors();
        double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        worst = std::max(worst, us);
        over += us > 1000;
    }
    state.counters["worst_us"] = worst;
    state.counters["frames_over_budget"] = over;
    state.counters["budget_us"] = 1000;
    GameReset::Run();
    engine::Loop::ResetAll();
}
BENCHMARK(BM_HouseWithCharactersFrame)->Unit(benchmark::kMicrosecond)->Iterations(36000);  // ten minutes of frames

}  // namespace

BENCHMARK_MAIN();
