// Part upgrades and their bundles, floor progress and its boxes, the red dots and room skins.
#include <gtest/gtest.h>

#include "HouseFixture.h"

namespace house_test {
namespace {

using Journal = std::vector<std::string>;

TEST_F(HouseTest, UpgradeMovesTheBundleToTheNewLevel) {
    InitHouse();
    ASSERT_EQ(sheet[1], 12);  // skin 10 + part 101 at level 1
    journal.clear();
    TakeSave();
    HouseProxy::UpgradePart(101);
    EXPECT_EQ(Lv(101), 2);
    EXPECT_EQ(sheet[1], 14);  // the level-1 bundle (2) off, the level-2 bundle (4) on
    EXPECT_EQ(HouseProxy::GetRoomMsg(1)->TotalCurLv, 2);
    EXPECT_TRUE(TakeSave());
    EXPECT_EQ(journal, (Journal{"PartUpgrade 101", "sound auto_lock", "task 2", "task 3", "task 14"}));

    // Building from level 0 only applies; a bundle of several entries moves whole.
    HouseProxy::UpgradePart(102);
    HouseProxy::UpgradePart(102);
    EXPECT_EQ(sheet[2], 20 + 5);
    EXPECT_EQ(sheet[3], 1 + 1);

    // At the top level nothing happens.
    HouseProxy::UpgradePart(101);
    ASSERT_EQ(Lv(101), 3);
    journal.clear();
    TakeSave();
    HouseProxy::UpgradePart(101);
    HouseProxy::UpgradePart(4242);
    HouseProxy::UpgradePart(901);  // no room: no summary to count it in
    EXPECT_EQ(Lv(101), 3);
    EXPECT_EQ(Lv(901), 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(TakeSave());
}

TEST_F(HouseTest, ProgressAndBoxesAtTheirBoundaries) {
    InitHouse();
    // Floor 1 holds 100 levels; the WC (4 of them) is locked, so its levels count in the maximum only.
    struct Case {
        int hallLv;
        int wcLv;
        int percent;
        bool box53;
    };
    for (Case c : std::initializer_list<Case>{{0, 2, 9, false},
                                              {43, 2, 52, false},
                                              {44, 1, 53, true},  // 53 of 100 reaches a 53 % box
                                              {50, 2, 59, true},
                                              {87, 2, 96, true}}) {
        SetLevels({{101, 3}, {102, 3}, {103, 3}, {201, c.hallLv}, {301, c.wcLv}});
        EXPECT_EQ(HouseProxy::GetFloorProgressPercent(1), c.percent) << c.hallLv;
        EXPECT_FLOAT_EQ(HouseProxy::GetFloorProgress(1), c.percent / 100.0f) << c.hallLv;
        EXPECT_EQ(HouseProxy::IsFloorBoxRewardCanGet(1, 1), c.box53) << c.hallLv;
        EXPECT_EQ(HouseProxy::IsFloorBoxRewardCanGet(1, 0), c.percent >= 30) << c.hallLv;
    }
    EXPECT_FALSE(HouseProxy::IsFloorBoxRewardCanGet(1, 2));
    EXPECT_FALSE(HouseProxy::IsFloorBoxRewardCanGet(1, 3));  // no such box
    EXPECT_FALSE(HouseProxy::IsFloorBoxRewardCanGet(1, -1));
    EXPECT_EQ(HouseProxy::GetFloorProgress(2), 0);  // not open
    HouseProxy::UnlockFloor(3, false);
    EXPECT_EQ(HouseProxy::GetFloorProgress(3), 0);  // its rooms hold no parts
    EXPECT_EQ(HouseProxy::GetFloorProgressPercent(3), 0);
}

TEST_F(HouseTest, ClaimingABoxOnce) {
    InitHouse();
    SetLevels({{101, 3}, {102, 3}, {103, 3}, {201, 44}});
    TakeSave();
    HouseProxy::GetFloorPGReward(1, 1);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].rewardTitle, "建筑收益");
    EXPECT_EQ(rewards[0].rewardDesc, "已达成进度：<color=#001BFF>53%</color>");
    EXPECT_EQ(rewards[0].dropId, 5002);
    EXPECT_EQ(rewards[0].ad_type, "住所建筑进度奖励");
    EXPECT_EQ(rewards[0].ad_scene_id, "9");
    EXPECT_TRUE(TakeSave());
    EXPECT_TRUE(HouseProxy::IsFloorPGRewardGet(1, 1));
    EXPECT_FALSE(HouseProxy::IsFloorBoxRewardCanGet(1, 1));

    HouseProxy::GetFloorPGReward(1, 1);  // claimed
    HouseProxy::GetFloorPGReward(1, 7);  // no such box
    HouseProxy::GetFloorPGReward(9, 0);  // no such floor
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_FALSE(TakeSave());
    EXPECT_EQ(HouseProxy::GetFloorInfo(1)->PGReward, (std::vector<int>{1}));
}

TEST_F(HouseTest, RedDots) {
    InitHouse();
    EXPECT_FALSE(HouseProxy::BuildIconIsRed());
    EXPECT_FALSE(HouseProxy::HasUpgradePart());

    // Building needs the cost; raising needs the look's limit and the cost at the present level.
    affordable = {{40, 1}};
    EXPECT_TRUE(HouseProxy::IsPartCanUpgrade(102));
    EXPECT_TRUE(HouseProxy::HasUpgradePart());
    affordable = {{41, 1}};
    EXPECT_FALSE(HouseProxy::IsPartCanUpgrade(102));
    EXPECT_TRUE(HouseProxy::IsPartCanUpgrade(101));
    HouseProxy::UpgradePart(101);
    affordable = {{41, 2}};
    EXPECT_FALSE(HouseProxy::IsPartCanUpgrade(101));  // limit 52 of its level-2 look fails
    passing = {52};
    EXPECT_TRUE(HouseProxy::IsPartCanUpgrade(101));
    HouseProxy::UpgradePart(101);
    affordable = {{41, 3}};
    EXPECT_FALSE(HouseProxy::IsPartCanUpgrade(101));  // at the top
    EXPECT_FALSE(HouseProxy::IsPartCanUpgrade(4242));

    // A locked room's parts never show; a room in countdown's do.
    affordable = {{40, 1}};
    EXPECT_FALSE(HouseProxy::IsRoomPartsCanUpgrade(3));
    HouseProxy::UnlockRoom(3);
    EXPECT_TRUE(HouseProxy::IsRoomPartsCanUpgrade(3));

    // Unlocks: the limit and the cost at level 1.
    affordable = {{31, 1}, {20, 1}};
    EXPECT_FALSE(HouseProxy::IsFloorCanUnlock(2));  // limit 50 fails
    EXPECT_TRUE(HouseProxy::IsRoomCanUnlock(5));
    EXPECT_FALSE(HouseProxy::IsRoomCanUnlock(3));  // counting down
    passing = {50};
    EXPECT_TRUE(HouseProxy::IsFloorCanUnlock(2));
    EXPECT_TRUE(HouseProxy::BuildIconIsRed());
    EXPECT_FALSE(HouseProxy::HasUpgradePart());  // nothing on the open floor is affordable

    // A claimable box alone lights the build button.
    affordable.clear();
    EXPECT_FALSE(HouseProxy::BuildIconIsRed());
    SetLevels({{201, 30}});
    EXPECT_TRUE(HouseProxy::BuildIconIsRed());
}

TEST_F(HouseTest, RoomSkins) {
    InitHouse();
    ASSERT_EQ(sheet[1], 12);
    ASSERT_EQ(sheet[2], 20);
    journal.clear();
    TakeSave();
    HouseProxy::ChangeRoomDecorate(1, 0, 0);
    HouseProxy::ChangeRoomDecorate(1, 7001, 7002);  // what it wears
    HouseProxy::ChangeRoomDecorate(42, 7003, 0);    // no such room
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(TakeSave());

    HouseProxy::ChangeRoomDecorate(1, 7003, 0);  // a new wall, the door kept
    EXPECT_EQ(HouseProxy::GetRoomInfo(1)->WallDecorateId, 7003);
    EXPECT_EQ(HouseProxy::GetRoomInfo(1)->DoorDecorateId, 7002);
    EXPECT_EQ(sheet[1], 12 - 10 + 30);
    EXPECT_EQ(sheet[2], 20);
    EXPECT_EQ(journal, (Journal{"RoomDresChange 1"}));
    EXPECT_TRUE(TakeSave());

    // A skin without a bundle gives none; the worn door given along is taken off and put on again.
    HouseProxy::ChangeRoomDecorate(1, 7004, 7002);
    EXPECT_EQ(sheet[1], 2);
    EXPECT_EQ(sheet[2], 20);
    HouseProxy::ChangeRoomDecorate(2, 0, 7002);  // a room that wore nothing
    EXPECT_EQ(sheet[2], 40);
}

}  // namespace
}  // namespace house_test
