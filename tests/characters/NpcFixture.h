#pragma once
// A small house for the characters' behaviour: two floors, three rooms, one door pair between rooms
// 1 and 2, a floor door on each floor, four interaction spots (one bound to a part), the birth,
// tutorial and party-exit spots; a straight-line navigator instead of the walk grid; test
// interaction rows laid over the shipped tables; all roles unlocked but role 5.
//
//   floor 1 (y 0):  room 1 [-6, 0]: FloorDoor_1 (-5), Guide_TG_1 (-4), sofa_1 (-3, part), Guide_TG_2 (-2),
//                                   the birth spots (-1.5 .. -0.5), RoomDoor_1_2 (-0.4 -> out 0.4)
//                   room 2 [0, 6]:  RoomDoor_2_1 (0.4 -> out -0.4), Guide_TG_3 (2), tv_2 (3), bed_2 (5),
//                                   10001 (5.5)
//   floor 2 (y 10): room 4 [-6, 0]: FloorDoor_2 (-5), desk_4 (-2)

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "boot/GameReset.h"
#include "characters/AIPathCtl.h"
#include "characters/CharactersFeature.h"
#include "characters/NpcBase.h"
#include "characters/NpcHooks.h"
#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/GameHooks.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/testing/Driver.h"
#include "house/DoorCtl.h"
#include "house/MapTargetBase.h"
#include "house/MapTargetMgr.h"
#include "house/PartCtl.h"
#include "progress/RandomEventProxy.h"
#include "state/StateFeature.h"
#include "state/StateHooks.h"
#include "support/TableOverlay.h"

namespace npc_test {

// Columns: Id RoleId IcId IcType AmTarget TargetValue AmName OpenLimit IcTime IcCd IcWait FirstWeight Weight
struct Row {
    int id, role;
    std::string spot;
    int amTarget;
    std::string called, clip;
    int limit, time, cd, first, weight;
};

inline std::string RowsText(const std::vector<Row>& rows) {
    std::ostringstream out;
    for (const Row& r : rows)
        out << r.id << '^' << r.role << '^' << r.spot << "^1^" << r.amTarget << '^' << r.called << '^' << r.clip << '^'
            << r.limit << '^' << r.time << '^' << r.cd << "^0^" << r.first << '^' << r.weight << '\n';
    return out.str();
}

// The shipped Role rows with every LimitId set to 0 but the locked role's (its shipped limit fails
// on a new save).
inline std::string RolesText(int locked = 5) {
    std::ifstream in(std::string(HM_ASSETS_DIR) + "/Cfg/Auto/Role.txt");
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream ss(line);
        for (std::string c; std::getline(ss, c, '^');) cells.push_back(c);
        if (cells.size() > 5 && cells[0] != std::to_string(locked)) cells[5] = "0";
        for (size_t i = 0; i < cells.size(); ++i) out << (i ? "^" : "") << cells[i];
        out << '\n';
    }
    return out.str();
}

// A seed whose first draws of engine::Random::Range(0, total) give `wanted`, in order: a scripted
// random queue over the one source.
inline uint64_t SeedFor(const std::vector<std::pair<int, int>>& wanted) {
    for (uint64_t seed = 1; seed < 5000000; ++seed) {
        engine::RandomGenerator g(seed);
        bool ok = true;
        for (auto [total, r] : wanted) {
            if (g.Range(0, total) != r) {
                ok = false;
                break;
            }
        }
        if (ok) return seed;
    }
    ADD_FAILURE() << "no seed for the scripted draws";
    return 0;
}

class NpcTest : public ::testing::Test {
protected:
    static constexpr double kNow = 1798351200;
    static constexpr float kDt = 0.25f;  // exact in binary: frame counts are exact

    void SetUp() override {
        engine::Log::SetEcho(false);
        GameReset::Run();
    }
    void TearDown() override {
        driver.reset();
        GameReset::Run();
        engine::Log::SetEcho(true);
    }

    // Tables with `rows` as the interactions, the models on a new save, the fixture house built and
    // started (the characters wait for play to start).
    void Start(const std::vector<Row>& rows, uint64_t seed = 1) {
        ASSERT_TRUE(hmtest::LoadShippedOver({{"SenceInteraction.txt", RowsText(rows)}, {"Role.txt", RolesText(lockedRole)}}));
        driver = std::make_unique<engine::Driver>(engine::RenderBackend::None);
        ASSERT_TRUE(driver->ok());
        StateFeature::Register();
        CharactersFeature::Register();
        TimeHelper::netTimeStamp = kNow;
        GameHooks::RunInits();
        RandomEventProxy::roll = [] { return 100; };  // no random event unless a test asks
        AIPathCtl::navigator = [](engine::Vec2 from, engine::Vec2 to) { return std::vector<engine::Vec2>{from, to}; };
        engine::Random::InitState(seed);
        Build();
        driver->Step(1, kDt);
    }
    void Play() {
        ListenerManager::Trigger(GEventType::GameInitLoadingOk);
        driver->Step(1, kDt);
    }
    void Frames(int n) { driver->Step(n, kDt); }
    // Steps until `done` holds (at most `seconds`); false when it never did.
    template <class F>
    bool Until(F done, float seconds = 60) {
        for (float t = 0; t < seconds; t += kDt) {
            if (done()) return true;
            driver->Step(1, kDt);
        }
        return done();
    }

    engine::Node* Spot(engine::Node* parent, const std::string& name, engine::Vec2 pos) {
        engine::Node* n = engine::Node::Create(name, parent);
        n->transform()->SetLocalPosition({pos.x, pos.y, 0});
        return n;
    }
    MapTargetEvent* Event(const std::string& name, int floor, int room, engine::Vec2 pos, bool occupy = true) {
        auto* e = Spot(targets, name, pos)->AddComponent<MapTargetEvent>();
        e->FloorId = floor, e->RoomId = room, e->CanOccupy = occupy;
        return e;
    }
    MapTargetRoomDoor* RoomDoor(const std::string& name, int room, int to, engine::Vec2 pos, engine::Vec2 out) {
        auto* d = Spot(targets, name, pos)->AddComponent<MapTargetRoomDoor>();
        d->FloorId = 1, d->RoomId = room, d->BindRoomId = to, d->AniWaitTime = 0.5f, d->Door = door;
        d->OutPos = Spot(d->node(), "OutPos", out - pos)->transform();
        return d;
    }
    void Build() {
        root = engine::Node::CreateDetached("World");
        door = Spot(root, "Door_1_2", {0, 0})->AddComponent<DoorCtl>();
        part = Spot(root, "Part_1", {-3, 0.5f})->AddComponent<PartCtl>();
        engine::Node* mgrNode = Spot(root, "MapTargetMgr", {0, 0});
        auto* mgr = mgrNode->AddComponent<MapTargetMgr>();
        targets = Spot(mgrNode, "TargetNode", {0, 0});
        mgr->TargetNode = targets->transform();
        RoomDoor("RoomDoor_1_2", 1, 2, {-0.4f, 0}, {0.4f, 0});
        RoomDoor("RoomDoor_2_1", 2, 1, {0.4f, 0}, {-0.4f, 0});
        Spot(targets, "FloorDoor_1", {-5, 0})->AddComponent<MapTargetFloorDoor>()->FloorId = 1;
        auto* f2 = Spot(targets, "FloorDoor_2", {-5, 10})->AddComponent<MapTargetFloorDoor>();
        f2->FloorId = 2, f2->RoomId = 4;
        targets->FindChild("FloorDoor_1")->GetComponent<MapTargetFloorDoor>()->RoomId = 1;
        Event("sofa_1", 1, 1, {-3, 0})->BindPart = part;
        Event("tv_2", 1, 2, {3, 0});
        Event("bed_2", 1, 2, {5, 0});
        Event("desk_4", 2, 4, {-2, 10});
        const char* births[] = {"npc_amu", "npc_atao", "npc_aluo", "npc_adun", "npc_anwei", "npc_aduo"};
        for (int i = 0; i < 6; ++i) Event(births[i], 1, 1, {-1.5f + 0.2f * static_cast<float>(i), 0}, false);
        Event("Guide_TG_1", 1, 1, {-4, 0}, false);
        Event("Guide_TG_2", 1, 1, {-2, 0}, false);
        Event("Guide_TG_3", 1, 2, {2, 0}, false);
        Event("10001", 1, 2, {5.5f, 0}, false);
        engine::Node* npcNode = Spot(mgrNode, "NpcNode", {0, 0});
        mgr->NpcNpde = npcNode->transform();
        for (int id = 1; id <= 6; ++id) npcs[id] = NpcBase::Build(npcNode, id);
        root->SetParent(nullptr);
    }

    NpcBase& N(int id) { return *npcs.at(id); }
    static MapTargetMgr& Mgr() { return *MapTargetMgr::instance; }
    static MapTargetEvent* E(const std::string& name) { return Mgr().GetEventTarget(name); }
    static float X(NpcBase& n) { return n.position().x; }
    // Puts a character on a spot with nothing to do (a test then hands it its interaction).
    void Place(int id, const std::string& spot) {
        engine::Vec3 p = E(spot)->transform()->position();
        N(id).transform()->SetPosition(p);
    }

    int lockedRole = 5;
    std::unique_ptr<engine::Driver> driver;
    engine::Node* root = nullptr;
    engine::Node* targets = nullptr;
    DoorCtl* door = nullptr;
    PartCtl* part = nullptr;
    std::map<int, NpcBase*> npcs;
};

}  // namespace npc_test
