// The scene controllers on the shipped house: lookups, depth sort, floor visibility, room locks,
// doors and the tap dispatch.
#include "HouseSceneFixture.h"
#include "core/events/ListenerManager.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "house/DoorCtl.h"
#include "house/FloorCtl.h"
#include "house/HouseLabel.h"
#include "house/HouseTap.h"
#include "house/PartCtl.h"
#include "house/RoomCtl.h"
#include "state/LockEnum.h"

namespace house_test {
namespace {

constexpr int kOpen = static_cast<int>(LockEnum::Open);

// Adds nothing to the base actor, so the sort can be tested without parts, doors or their data.
class SortActor : public MapActorBase {};

TEST_F(HouseSceneTest, LookupsFindWhatTheHouseHoldsAndNullOtherwise) {
    BuildHouse();
    ASSERT_NE(HouseCtl::instance, nullptr);
    EXPECT_EQ(House().floorList.size(), 5u);
    EXPECT_EQ(House().GetFloorCtl(3)->FloorID, 3);
    // Room ids need not run in sequence: 999 is a real room on floor 1, while 16 finds nothing.
    EXPECT_EQ(House().GetRoom(999)->FloorID, 1);
    EXPECT_EQ(House().GetPart(101005)->PartId, 101005);
    EXPECT_EQ(House().GetFloorCtl(6), nullptr);
    EXPECT_EQ(House().GetRoom(16), nullptr);
    EXPECT_EQ(House().GetPart(999999), nullptr);
}

TEST_F(HouseSceneTest, DepthSortGivesTheLowestActorTheHighestOrderAndInactiveActorsKeyZero) {
    engine::Node* h = engine::Node::Create("House");
    // Adding the component is enough to make House() work, since that reads HouseCtl::instance.
    // The shipped house is not built here, so the sort list holds only the actors added below.
    h->AddComponent<HouseCtl>();
    auto actor = [&](const char* name, float y) {
        engine::Node* n = engine::Node::Create(name, h);
        n->transform()->SetLocalPosition({0, y, 0});
        auto* sr = n->AddComponent<engine::SpriteRenderer>();
        sr->SetSortingOrder(7);
        auto* a = n->AddComponent<SortActor>();
        // SortPos and InSort are set after AddComponent, so the actor has to be switched off and
        // on again below for the enable hook to see them.
        a->SortPos = n->transform();
        a->InSort = true;
        a->SetEnabled(false);  // join the sort through the enable hook
        a->SetEnabled(true);
        return sr;
    };
    engine::SpriteRenderer* high = actor("High", 3);
    House().SortActors();
    EXPECT_EQ(high->sortingOrder(), 7) << "a single actor keeps its order";
    engine::SpriteRenderer* low = actor("Low", 1);
    House().SortActors();
    // Orders count up from 1000 as y falls: y 3 gets 1000 and y 1 gets 1001, so the actor lower on
    // the screen is drawn in front.
    EXPECT_EQ(high->sortingOrder(), 1000);
    EXPECT_EQ(low->sortingOrder(), 1001);
    // Inactive: key 0, below both (y -2 is the lowest).
    engine::SpriteRenderer* under = actor("Under", -2);
    high->node()->SetActive(false);
    // The key is 0 although the actor still stands at y 3; an inactive actor does not report its
    // position.
    EXPECT_EQ(high->node()->GetComponent<SortActor>()->PosY(), 0);
    high->node()->SetActive(true);  // back in the sort
    House().SortActors();
    // With all three active the keys 3, 1 and -2 give 1000, 1001 and 1002.
    EXPECT_EQ(under->sortingOrder(), 1002);
    // Equal keys keep their present order (no flicker between two frames).
    low->node()->transform()->SetLocalPosition({0, 3, 0});
    House().SortActors();
    // The orders are read after the first sort with equal keys and must survive a second one. An
    // unstable sort could swap the two actors each time, which would show as flicker.
    int a = high->sortingOrder(), b = low->sortingOrder();
    House().SortActors();
    EXPECT_EQ(high->sortingOrder(), a);
    EXPECT_EQ(low->sortingOrder(), b);
}

TEST_F(HouseSceneTest, TheSceneSortsItsActorsFromAfterItStarts) {
    // Half a second is short enough that the first sort has not run yet; the further second below
    // takes the scene past it.
    BuildHouse(0.5f);
    PartCtl* p = House().GetPart(102001);
    EXPECT_EQ(p->Sprite->sortingOrder(), 1000) << "the builder's order until the first sort";
    Advance(1.0f);
    EXPECT_GE(p->Sprite->sortingOrder(), 1000);
    EXPECT_EQ(House().sortList.size(), 28u);  // the parts and doors of the two floors shown
}

TEST_F(HouseSceneTest, FloorsShowWhileOpenOrNextToUnlock) {
    BuildHouse();
    ASSERT_EQ(HouseProxy::NextUnlockFloor, 2);
    EXPECT_TRUE(House().GetFloorCtl(1)->MainObj->activeSelf());
    EXPECT_TRUE(House().GetFloorCtl(2)->MainObj->activeSelf()) << "the next floor shows its locked look";
    EXPECT_FALSE(House().GetFloorCtl(3)->MainObj->activeSelf());
    // An open floor that is not next ignores another floor's event; the next floor hears every one.
    House().GetFloorCtl(1)->MainObj->SetActive(false);
    HouseProxy::GetFloorInfo(2)->LockState = kOpen;
    // Both values are written straight into the state, which tells no one. The floors learn of
    // them only through the events triggered below.
    HouseProxy::NextUnlockFloor = 3;
    ListenerManager::Trigger(GEventType::FloorStateChange, {2});
    EXPECT_FALSE(House().GetFloorCtl(1)->MainObj->activeSelf());
    // The event names floor 5, yet floor 3 must show itself because it is now the next one to
    // unlock.
    ListenerManager::Trigger(GEventType::FloorStateChange, {5});
    EXPECT_TRUE(House().GetFloorCtl(3)->MainObj->activeSelf());
}

TEST_F(HouseSceneTest, ALockedRoomShowsItsLockAndItsCountdownAndOpensWithTheEffect) {
    BuildHouse();
    RoomCtl* wc = House().GetRoom(3);
    ASSERT_NE(wc->LockNode, nullptr);
    EXPECT_TRUE(wc->LockNode->activeSelf());
    EXPECT_FALSE(wc->MainObj->activeSelf());
    EXPECT_TRUE(wc->GetPart(103001)->roomLocked());
    EXPECT_FALSE(wc->unlockingNode->activeSelf());
    // The lock state is written directly and the event raised by hand. The room reads its state
    // when the event arrives, so the write has to come first.
    HouseProxy::GetRoomInfo(3)->LockState = static_cast<int>(LockEnum::UnlockCD);
    ListenerManager::Trigger(GEventType::RoomStateChange, {3});
    EXPECT_TRUE(wc->unlockingNode->activeSelf());
    HouseProxy::GetRoomInfo(3)->LockState = kOpen;
    ListenerManager::Trigger(GEventType::RoomStateChange, {3});
    EXPECT_FALSE(wc->LockNode->activeSelf());
    EXPECT_TRUE(wc->MainObj->activeSelf());
    // Opening a room must also reach its parts: each keeps its own locked flag, which the room
    // passes on.
    EXPECT_FALSE(wc->GetPart(103001)->roomLocked());
    EXPECT_TRUE(House().UnlockEndEff->activeSelf());
    Advance(1.2f);
    EXPECT_FALSE(House().UnlockEndEff->activeSelf()) << "the effect hides once it has played";
}

TEST_F(HouseSceneTest, ARoomWithoutLockNodeOnlyPassesTheLockToItsParts) {
    // The document has to be changed before BuildHouse, because the builder reads it to decide
    // which nodes the room gets.
    doc.rooms["Room_3"].lockNode = false;
    BuildHouse();
    RoomCtl* wc = House().GetRoom(3);
    EXPECT_EQ(wc->LockNode, nullptr);
    // Without a lock look there is nothing to show in its place, so the room's main object stays
    // visible even while the room is locked.
    EXPECT_TRUE(wc->MainObj->activeSelf());
    EXPECT_TRUE(wc->GetPart(103002)->roomLocked());
    HouseProxy::GetRoomInfo(3)->LockState = kOpen;
    ListenerManager::Trigger(GEventType::RoomStateChange, {3});
    EXPECT_FALSE(wc->GetPart(103002)->roomLocked());
    EXPECT_FALSE(House().UnlockEndEff->activeSelf()) << "no unlock effect without a lock look";
}

// Runs on a plain DoorCtl without a node or a house, since opening and closing depend only on the
// list of passers.
TEST(DoorCtlTest, ADoorClosesOnlyAfterEveryPasserHasPassed) {
    DoorCtl door;
    door.OnSwitch(false, 9);
    EXPECT_EQ(door.state(), RoomDoorState::Close) << "an empty list closes";
    door.OnSwitch(true, 1);
    door.OnSwitch(true, 2);
    // Passer 2 enters twice but leaves once below, and that single leave must close the door. A
    // list that counted it twice would keep the door open.
    door.OnSwitch(true, 2);
    EXPECT_TRUE(door.IsOpen());
    EXPECT_TRUE(door.HasNpc(2));
    door.OnSwitch(false, 1);
    EXPECT_TRUE(door.IsOpen()) << "the second passer is still in the door";
    door.OnSwitch(false, 2);
    EXPECT_EQ(door.state(), RoomDoorState::Close);
    EXPECT_FALSE(door.HasNpc(2));
}

TEST_F(HouseSceneTest, ATapOnOverlappingPartsTakesTheTopmost) {
    BuildHouse();
    PartCtl* a = House().GetPart(102002);
    PartCtl* b = House().GetPart(102003);
    // The levels are written straight into the state, so each part needs the Refresh below before
    // it takes on the look of level 1.
    for (PartCtl* p : {a, b}) HouseProxy::GetPartInfo(p->PartId)->Lv = 1;
    a->Refresh();
    b->Refresh();
    b->transform()->SetPosition(a->transform()->position());
    Advance(0.1f);  // physics follows the moved transform
    // The orders are set after the frames have run and read before the next one, so the scene's
    // own sort cannot renumber them in between.
    a->SetSortIndex(1200);
    b->SetSortIndex(1100);
    engine::Vec2 screen = engine::Camera::main()->WorldToScreenPoint(a->transform()->position());
    EXPECT_EQ(HouseTap::Hit(screen), a);
    // Dropping a from 1200 to 1000 puts it under b at 1100. The same point must now hit b, so the
    // order decides and not the sequence in which the parts were found.
    a->SetSortIndex(1000);
    EXPECT_EQ(HouseTap::Hit(screen), b);
    // A point near the screen corner lies on no part and gives null.
    EXPECT_EQ(HouseTap::Hit({5, 5}), nullptr);
}

}  // namespace
}  // namespace house_test

namespace house_test {
namespace {

// Labels follow the camera by position and scale only, which no layout reads: their canvas is not
// laid out again for it.
TEST_F(HouseSceneTest, LabelsFollowTheCameraWithoutLayingTheirCanvasOutAgain) {
    BuildHouse();
    ASSERT_NE(HouseLabel::canvasRoot, nullptr);
    engine::Node* label = nullptr;
    // Picks an active label that holds a text; if there are several, the last one wins, and any of
    // them would do for this test.
    for (engine::Node* n : HouseLabel::canvasRoot->children()) {
        if (n->activeInHierarchy() && n->GetComponent<engine::Text>()) label = n;
    }
    ASSERT_NE(label, nullptr);
    engine::Vec2 before = label->rectTransform()->anchoredPosition();
    // The pass count is taken before the camera moves, so a layout caused by the move itself would
    // also be noticed.
    long passes = engine::Canvas::LayoutPasses();
    engine::Transform* cam = engine::Camera::main()->transform();
    // The camera moves on both axes, so the checks on x and on y each have something to see. The
    // two frames that follow let the labels catch up.
    cam->SetPosition(cam->position() + engine::Vec3{0.3f, 0.2f, 0});
    Advance(2.f / 60);
    engine::Vec2 after = label->rectTransform()->anchoredPosition();
    EXPECT_NE(after.x, before.x);
    EXPECT_NE(after.y, before.y);
    EXPECT_EQ(engine::Canvas::LayoutPasses(), passes);
}

}  // namespace
}  // namespace house_test
