// The spots of the shipped house, room routing, the walk grid the house scans, and the effects.
#include "HouseSceneFixture.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Log.h"
#include "engine/path/GridGraph.h"
#include "house/ClickEffectMgr.h"
#include "house/Cloud.h"
#include "house/MapTargetBase.h"
#include "house/MapTargetMgr.h"
#include "house/PartCtl.h"
#include "house/ShockScreenCtl.h"

namespace house_test {
namespace {

// Builds the shipped house and checks what the actors moving through it depend on: named spots,
// doors between rooms, the walk grid and a few scene effects. House tests call BuildHouse first,
// because the MapTargetMgr instance, the bound parts and the scanned grid are read straight after
// it. Failed lookups must give null and a log line, so a LogCapture is opened before them. The
// cloud test needs no house, but it shares the static Cloud::spawnX and sets it before and after
// use.
TEST_F(HouseSceneTest, SpotsAreNumberedAndFoundAndBindTheirParts) {
    BuildHouse();
    MapTargetMgr& m = *MapTargetMgr::instance;
    MapTargetEvent* bed = m.GetEventTarget("bed_101002");
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->BindPart, House().GetPart(101002));
    EXPECT_EQ(bed->SerialId, 1 + bed->node()->GetSiblingIndex());
    bed->SetOccupy(true);
    EXPECT_TRUE(bed->IsOccupy);
    MapTargetEvent* birth = m.GetEventTarget("npc_amu");
    birth->SetOccupy(true);
    EXPECT_FALSE(birth->IsOccupy) << "a spot that cannot be occupied stays free";
    // The spot drives the state of its bound part: playing the clip takes the part from Wait to
    // MapEvent, and hiding it must bring it back, or the part would stay busy.
    bed->PlayICSpine("sleep", true, {1});
    EXPECT_EQ(bed->BindPart->CurState(), PartState::MapEvent);
    bed->HideICSpine({1});
    EXPECT_EQ(bed->BindPart->CurState(), PartState::Wait);
    engine::LogCapture log;
    EXPECT_EQ(m.GetEventTarget("nowhere"), nullptr);
    EXPECT_EQ(m.GetFloorDoorTarget(6), nullptr);
    EXPECT_TRUE(log.Contains("can not find MapTargetEvent by name = nowhere"));
    EXPECT_NE(m.GetFloorDoorTarget(5), nullptr);
}

TEST_F(HouseSceneTest, RoutesGoDirectThroughOneRoomOrNowhere) {
    BuildHouse();
    MapTargetMgr& m = *MapTargetMgr::instance;
    MapTargetRoomDoor* direct = m.GetRoomDoorTarget(1, 2);
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->BindRoomId, 2);
    MapTargetRoomDoor* via = m.GetRoomDoorTarget(1, 3);  // through the hall
    ASSERT_NE(via, nullptr);
    // A route answers only its first leg: from room 1 to room 3 it returns the door into room 2,
    // not one that leads to 3.
    EXPECT_EQ(via, direct);
    engine::LogCapture log;
    EXPECT_EQ(m.GetRoomDoorTarget(1, 999), nullptr) << "two rooms between";
    EXPECT_TRUE(log.Contains("can not find MapTargetRoomDoor by selfRoomId = 1, toRoomId = 999"));
    direct->SwitchDoor(true, 4);
    EXPECT_TRUE(direct->IsOpen());
    EXPECT_TRUE(m.GetRoomDoorTarget(2, 1)->HasNpc(4)) << "both sides share one door";
}

TEST_F(HouseSceneTest, TheScannedGridLeadsThroughTheDoorGapAndNotThroughFloors) {
    BuildHouse();
    const engine::GridGraph& g = engine::GridGraph::Main();
    ASSERT_TRUE(g.scanned());
    EXPECT_FALSE(House().ObstacleNode->node()->activeSelf()) << "the boxes exist only for the scan";
    // Bedroom to hall on floor 1: the wall between them is open at the bottom only.
    engine::Vec2 from{-10, -7.5f}, to{-2, -7.5f};
    std::vector<engine::Vec2> path = g.FindPath(from, to);
    ASSERT_GE(path.size(), 2u);
    // Starts far above any point of the house, so a path with no point near the wall fails the
    // check below instead of passing unnoticed.
    float lowest = 1e9f;
    // Only points within half a unit of x = -6 count. Both ends lie at y = -7.5, so the path has
    // to dip by more than 1.3 there.
    for (engine::Vec2 p : path)
        if (p.x > -6.5f && p.x < -5.5f) lowest = std::min(lowest, p.y);
    EXPECT_LT(lowest, -8.8f) << "the way passes under the wall, through the gap";
    EXPECT_TRUE(g.FindPath({-3, -8}, {-3, -4}).empty()) << "floors are joined by floor doors only";
}

TEST(SceneEffects, CloudsSpreadWrapAndKeepToTheirThird) {
    Cloud::spawnX = -15;
    std::vector<float> xs;
    for (int i = 0; i < 3; ++i) {
        engine::Node* n = engine::Node::CreateDetached("Cloud");
        auto* c = n->AddComponent<Cloud>();
        c->Init(false);
        xs.push_back(c->transform()->position().x);
        float y = c->transform()->position().y;
        EXPECT_GE(y, 20);
        EXPECT_LE(y, 22);
        EXPECT_GE(c->speed, 0.05f);
        EXPECT_LE(c->speed, 0.2f);
        c->location = Cloud::Location::BOTTOM;
        // This second Init puts the cloud at x = 15 and leaves the spread alone: spawnX still
        // moves on by 8 per pass, giving -15, -7 and 1.
        c->Init(true);
        EXPECT_EQ(c->transform()->position().x, 15);
        EXPECT_LE(c->transform()->position().y, 18);
        engine::Node::DestroyImmediate(n);
    }
    EXPECT_EQ(xs, (std::vector<float>{-15, -7, 1}));
    Cloud::spawnX = -15;
}

TEST_F(HouseSceneTest, TapBurstsTakeTurnsAndAShakeEndsAtTheOrigin) {
    BuildHouse(0.1f);
    auto* clicks = root->FindDepthFirst("ClickEffectMgr")->GetComponent<ClickEffectMgr>();
    for (int i = 0; i < 5; ++i) ListenerManager::Trigger(GEventType::PlayClickEff);
    // The index names the slot after the last one used, so it reads 1 once slot 0 has been taken
    // again.
    EXPECT_EQ(clicks->index(), 1) << "the fifth burst reused the first";
    EXPECT_TRUE(clicks->pool()[0]->activeSelf());
    auto* shock = root->FindDepthFirst("World")->GetComponent<ShockScreenCtl>();
    ListenerManager::Trigger(GEventType::ShockScreen);
    for (int i = 0; i < 20; ++i) {
        Advance(1.f / 60);
        engine::Vec3 p = shock->transform()->localPosition();
        EXPECT_GE(p.x, 0);
        EXPECT_GE(p.y, 0);
    }
    // With the 20 frames above this makes about 0.73 s. The offset must then be exactly zero, or
    // the world would stay displaced after a shake.
    Advance(0.4f);
    EXPECT_FALSE(shock->running());
    engine::Vec3 p = shock->transform()->localPosition();
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

}  // namespace
}  // namespace house_test
