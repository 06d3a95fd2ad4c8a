// One logic frame of the full house: every floor and room open, every part built (its picture,
// label and collider live), the scene's components, timers and tweens, the label canvas's layout,
// and a depth sort of every actor in each frame (the scene sorts every 0.2 s; sorting each frame
// measures the worst frame). No renderer: the frame's logic, not its drawing, is measured.
#include <benchmark/benchmark.h>

#include "boot/GameReset.h"
#include "config/CfgManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/loop/Loop.h"
#include "house/FloorCtl.h"
#include "house/HouseCtl.h"
#include "house/HouseDoc.h"
#include "house/HouseFeature.h"
#include "house/HouseSceneBuilder.h"
#include "house/PartCtl.h"
#include "house/RoomCtl.h"
#include "state/HouseProxy.h"

namespace {

bool BuildFullHouse() {
    engine::Log::SetEcho(false);
    GameReset::Run();
    engine::Loop::ResetAll();
    HouseFeature::Register();
    if (!CfgManager::LoadFromRoot(HM_ASSETS_DIR)) return false;
    PlayerPrefsManager::userData = UserData{};
    HouseProxy::Init();
    for (const auto* f : CfgManager::GetCfgList<BuildFloorCfg>()) HouseProxy::GetFloorInfo(f->Id)->LockState = 2;
    for (const auto* r : CfgManager::GetCfgList<BuildRoomCfg>()) HouseProxy::GetRoomInfo(r->Id)->LockState = 2;
    for (const auto* p : CfgManager::GetCfgList<BuildPartsCfg>()) HouseProxy::GetPartInfo(p->Id)->Lv = 1;
    house::HouseDoc doc;
    std::string error;
    if (!house::HouseDocs::LoadFrom(HM_ASSETS_DIR, doc, error)) return false;
    ScheduleHelper::Install();
    engine::Node* root = engine::Node::CreateDetached("HouseWorld");
    HouseSceneBuilder::Build(*root, doc);
    root->SetParent(nullptr);
    for (int i = 0; i < 120; ++i) engine::Loop::RunFrame(1.0 / 60);  // past the parts' first refresh
    return HouseCtl::instance != nullptr;
}

void BM_HouseLogicFrame(benchmark::State& state) {
    if (!BuildFullHouse()) {
        state.SkipWithError("the house could not be built");
        return;
    }
    for (auto _ : state) {
        engine::Loop::RunFrame(1.0 / 60);
        HouseCtl::instance->SortActors();
    }
    state.counters["actors"] = static_cast<double>(HouseCtl::instance->sortList.size());
    GameReset::Run();
    engine::Loop::ResetAll();
}
BENCHMARK(BM_HouseLogicFrame)->Unit(benchmark::kMicrosecond);

void BM_HouseDepthSort(benchmark::State& state) {
    if (!BuildFullHouse()) {
        state.SkipWithError("the house could not be built");
        return;
    }
    for (auto _ : state) HouseCtl::instance->SortActors();
    state.counters["actors"] = static_cast<double>(HouseCtl::instance->sortList.size());
    GameReset::Run();
    engine::Loop::ResetAll();
}
BENCHMARK(BM_HouseDepthSort)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
