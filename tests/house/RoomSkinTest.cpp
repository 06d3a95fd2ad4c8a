// Room skins in the house: a committed wall skin reaches the room's wall and floor pieces (each
// keeps its old picture until the new one has loaded) and leaves the door; the preview's room
// templates are registered by prefab name; the older piece shows its fixed skin whatever room the
// change names, and a piece without a renderer says so when it wakes.
#include "HouseSceneFixture.h"
#include "core/events/ListenerManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "house/RoomCtl.h"
#include "house/RoomDecorateCtl.h"
#include "house/RoomDresCtl.h"

namespace house_test {
namespace {

using RoomSkinTest = HouseSceneTest;

engine::Node* Piece(const RoomCtl& room, int subId) {
    auto it = room.decorates.find(subId);
    return it == room.decorates.end() ? nullptr : it->second->node();
}

TEST_F(RoomSkinTest, ACommittedWallSkinReachesTheWallAndFloorOnceLoaded) {
    BuildHouse();
    RoomCtl* room = House().GetRoom(1);
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(Piece(*room, 1)->name(), "wall_1_1");
    ASSERT_EQ(Piece(*room, 3)->name(), "door_1_1");

    HouseProxy::ChangeRoomDecorate(1, 620012, 0);
    EXPECT_EQ(Piece(*room, 1)->name(), "wall_1_1");  // the old picture until the new one arrives
    Advance(0.1f);
    EXPECT_EQ(Piece(*room, 1)->name(), "wall_1_2");
    EXPECT_EQ(Piece(*room, 2)->name(), "floor_1_2");
    EXPECT_EQ(Piece(*room, 3)->name(), "door_1_1");
    EXPECT_EQ(Piece(*House().GetRoom(2), 1)->name(), "wall_2_1");  // another room is untouched
}

TEST_F(RoomSkinTest, EachPlacedRoomHasATemplateByItsPrefabName) {
    BuildHouse(0.1f);
    engine::Node* copy = engine::Assets::BuildTemplate(HouseSceneBuilder::RoomTemplateAddress("Room_12"));
    ASSERT_NE(copy, nullptr);
    RoomCtl* ctl = copy->GetComponentInChildren<RoomCtl>(true);
    ASSERT_NE(ctl, nullptr);
    EXPECT_EQ(ctl->RoomID, 12);
    EXPECT_EQ(ctl->FloorID, 4);
    engine::Node::DestroyImmediate(copy);
}

TEST_F(RoomSkinTest, TheOlderPieceShowsItsFixedSkinForAnyRoom) {
    engine::Node* piece = engine::Node::Create("OldWall");
    auto* sr = piece->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(engine::Sprite::Placeholder("old"));
    piece->AddComponent<RoomDresCtl>();
    ListenerManager::Trigger(GEventType::RoomDresChange, {7});
    Advance(0.1f);
    EXPECT_EQ(piece->name(), RoomDresCtl::kBgResource);

    engine::LogCapture log;
    engine::Node* bare = engine::Node::Create("Bare");
    bare->AddComponent<RoomDecorateCtl>();
    EXPECT_TRUE(log.Contains("room dres can not find SpriteRenderer! name = Bare, type = 0"));
}

}  // namespace
}  // namespace house_test
