// The house records of a new save, the summaries and indexes built at start, and the lookups.
#include <gtest/gtest.h>

#include "HouseFixture.h"

namespace house_test {
namespace {

TEST_F(HouseTest, NewSaveFill) {
    engine::LogCapture log;
    passing = {50};  // limits are not consulted for floors and rooms at the fill
    InitHouse();

    struct Case {
        int id;
        LockEnum state;
    };
    for (Case c : std::initializer_list<Case>{{1, LockEnum::Open}, {2, LockEnum::Lock}, {3, LockEnum::Lock}})
        EXPECT_EQ(FloorState(c.id), c.state) << "floor " << c.id;
    for (Case c : std::initializer_list<Case>{{1, LockEnum::Open},
                                              {2, LockEnum::Open},
                                              {3, LockEnum::Lock},  // countdown and cost
                                              {4, LockEnum::Lock},  // a limit locks
                                              {6, LockEnum::Open},  // free, on a locked floor
                                              {7, LockEnum::Lock},  // a cost alone locks
                                              {999, LockEnum::Lock}})
        EXPECT_EQ(RoomState(c.id), c.state) << "room " << c.id;
    EXPECT_EQ(HouseProxy::NextUnlockFloor, 2);
    EXPECT_EQ(HouseProxy::FloorCount(), 3);

    // Free parts are built at once, also in a locked room; the others wait.
    for (auto [id, lv] :
         std::initializer_list<std::pair<int, int>>{{101, 1}, {102, 0}, {301, 1}, {302, 0}, {401, 0}})
        EXPECT_EQ(Lv(id), lv) << "part " << id;

    // Summaries: parts by Sort, equal keys in table order; the WC counts its free part.
    EXPECT_EQ(HouseProxy::GetRoomMsg(1)->PartList, (std::vector<int>{102, 103, 101}));
    EXPECT_EQ(HouseProxy::GetRoomMsg(1)->TotalMaxLv, 9);
    EXPECT_EQ(HouseProxy::GetRoomMsg(3)->TotalCurLv, 1);
    EXPECT_EQ(HouseProxy::GetRoomMsg(3)->FloorId, 1);
    EXPECT_EQ(HouseProxy::GetRoomMsg(999)->FloorId, 0);
    EXPECT_EQ(HouseProxy::GetRoomPartsUnlockNum(3), 1);
    EXPECT_EQ(HouseProxy::GetRoomInfoByPartId(302)->ID, 3);

    // A part whose room has no record belongs to no room.
    EXPECT_TRUE(log.Contains("not match roomID roomId = 77, partId = 901"));
    EXPECT_EQ(HouseProxy::GetRoomInfoByPartId(901), nullptr);
    EXPECT_NE(HouseProxy::GetPartInfo(901), nullptr);

    // Interactions take their lock state from their limits now; decoration rows by item.
    ASSERT_NE(HouseProxy::GetInteractionMsg(1), nullptr);
    ASSERT_EQ(HouseProxy::GetInteractionMsg(1)->size(), 2u);
    EXPECT_EQ((*HouseProxy::GetInteractionMsg(1))[0].LockState, LockEnum::Open);
    EXPECT_EQ((*HouseProxy::GetInteractionMsg(1))[1].LockState, LockEnum::Lock);
    EXPECT_EQ(HouseProxy::GetInteractionMsg(5), nullptr);
    EXPECT_TRUE(log.Contains("can not find SenceInteractionMsg by roleId! roleId = 5"));
    ASSERT_NE(HouseProxy::GetDresCfgTeam(7001), nullptr);
    EXPECT_EQ(HouseProxy::GetDresCfgTeam(7001)->size(), 2u);
    EXPECT_EQ(HouseProxy::GetDresCfgTeam(7003), nullptr);
    EXPECT_TRUE(TakeSave());
}

TEST_F(HouseTest, InitialSkinsAndFreePartBundlesAreGivenOnceAfterTheInits) {
    HouseProxy::Init();
    EXPECT_TRUE(items.empty());  // not inside the boot's Init calls
    EXPECT_TRUE(sheet.empty());
    ScheduleHelper::Update(0.02f);
    EXPECT_EQ(items, (std::map<int, int>{{7001, 1}, {7002, 1}}));
    // wall 7001 (+10 type 1), door 7002 (+20 type 2), parts 101 (+2 type 1) and 301 (+1 type 3)
    EXPECT_EQ(sheet, (std::map<int, int>{{1, 12}, {2, 20}, {3, 1}}));

    // A later start over the same records gives nothing again.
    HouseProxy::Reset();
    InstallSink();
    InitHouse();
    EXPECT_EQ(items, (std::map<int, int>{{7001, 1}, {7002, 1}}));
    EXPECT_EQ(sheet, (std::map<int, int>{{1, 12}, {2, 20}, {3, 1}}));
}

TEST_F(HouseTest, RecordsKeptFromAnOlderSave) {
    // No open floor: the house level is 0. A room the tables gained later has no record.
    HouseInfo& h = PlayerPrefsManager::userData.house;
    h.FloorList = {FloorInfo{1, ToInt(LockEnum::Lock), 0, {}}};
    h.RoomList = {RoomInfo{1, ToInt(LockEnum::Open), 0, 0, 0}};
    h.PartList = {PartInfo{101, 2}};
    InitHouse();
    EXPECT_EQ(HouseProxy::NextUnlockFloor, 0);
    EXPECT_EQ(HouseProxy::GetRoomInfo(2), nullptr);
    EXPECT_EQ(HouseProxy::GetRoomPartsUnlockNum(2), 0);
    EXPECT_EQ(HouseProxy::GetRoomMsg(1)->TotalCurLv, 2);
    EXPECT_EQ(HouseProxy::GetRoomMsg(1)->PartList, (std::vector<int>{101}));
    EXPECT_TRUE(items.empty());
}

TEST_F(HouseTest, InteractionsPlayedOnce) {
    InitHouse();
    TakeSave();
    EXPECT_TRUE(HouseProxy::IsEventFirst(3));
    HouseProxy::EventDone(3);
    EXPECT_TRUE(TakeSave());
    EXPECT_FALSE(HouseProxy::IsEventFirst(3));
    HouseProxy::EventDone(3);
    EXPECT_FALSE(TakeSave());
    EXPECT_EQ(PlayerPrefsManager::userData.house.EventFirst, (std::vector<int>{3}));
}

}  // namespace
}  // namespace house_test
