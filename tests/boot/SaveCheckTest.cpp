// The range checks of the save record at load, as the real feature list registers them over the
// shipped tables: each stored value out of range is mended and logged by its key.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boot/GameFeatures.h"
#include "boot/GameReset.h"
#include "config/CfgManager.h"
#include "core/save/SaveCheck.h"
#include "core/save/UserData.h"
#include "engine/core/Log.h"
#include "support/TableOverlay.h"

namespace {

// Builds a sound save record, damages one value at a time and runs the registered checks over it,
// then looks at both the mended record and the captured log. SetUp has to load the tables before a
// test runs, because Played fills its room, floor and part lists from them. The damage functions
// address entries by position, so they depend on the order in which Played adds them. The same
// builder also supplies the undamaged record that the checks must leave alone.
class SaveCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        GameReset::Run();
        // A failed load ends SetUp here, and gtest then skips the test body, so Played never runs
        // without its tables.
        ASSERT_TRUE(hmtest::LoadShippedOver({}));
        GameFeatures::RegisterAll();
    }
    void TearDown() override {
        // Runs after a failed test too, so the features registered in SetUp are not left for the
        // next test in the process.
        GameReset::Run();
        engine::Log::SetEcho(true);
    }
    // A played record: every room, floor and part of the tables (rooms 1 and 3 open, the garage
    // 999 locked, the second), a car, a few items.
    static UserData Played() {
        UserData u;
        u.SaveFlag = 1;
        u.money = 100;
        u.carID = 1;
        // The order matters: RoomList[1] is room 3 and RoomList[2] is the garage, and both the
        // damage functions and the expected log keys use these positions.
        u.house.RoomList = {{1, 2, 0, 0, 0}, {3, 2, 0, 0, 0}, {999, 0, 0, 0, 0}};
        // Adds the rooms not listed above, without repeating their ids. The checks add missing
        // table rooms back, so a record lacking one would not come out unchanged in the final
        // comparison.
        for (const BuildRoomCfg* r : CfgManager::GetCfgList<BuildRoomCfg>())
            if (!Room(u, r->Id)) u.house.RoomList.push_back({r->Id, 0, 0, 0, 0});
        for (const BuildFloorCfg* f : CfgManager::GetCfgList<BuildFloorCfg>()) u.house.FloorList.push_back({f->Id, 0, 0, {}});
        for (const BuildPartsCfg* p : CfgManager::GetCfgList<BuildPartsCfg>()) u.house.PartList.push_back({p->Id, 1});
        // The second entry is the one set to -5. The first, with 3 held, receives the 2 of a
        // duplicate entry, giving the expected 5.
        u.itemList = {{300001, 3}, {300002, 1}};
        return u;
    }
    // Returns a pointer into the record's own list, or null when the id is absent. It goes stale
    // once RoomList is changed or the record ends. Being static, it can be called from the case
    // lambdas, which capture nothing.
    static const RoomInfo* Room(const UserData& u, int id) {
        for (const RoomInfo& r : u.house.RoomList)
            if (r.ID == id) return &r;
        return nullptr;
    }
};

TEST_F(SaveCheckTest, StoredValuesOutOfRangeAreMendedAndLoggedByKey) {
    struct Case {
        const char* what;
        std::function<void(UserData&)> damage;
        std::function<bool(const UserData&)> mended;
        // Matched as part of the captured log, so some keys also include the old value. The index
        // is the entry's place in the damaged list: a duplicate pushed third is logged as
        // itemList[2], though only two entries remain.
        const char* key;  // in the log line
    };
    const std::vector<Case> cases = {
        {"an item held -5", [](UserData& u) { u.itemList[1].Num = -5; },
         [](const UserData& u) { return u.itemList.size() == 1 && u.itemList[0].Id == 300001; }, "record.itemList[1]"},
        {"an item listed twice", [](UserData& u) { u.itemList.push_back({300001, 2}); },
         [](const UserData& u) { return u.itemList.size() == 2 && u.itemList[0].Num == 5; }, "record.itemList[2]"},
        {"an item no table knows", [](UserData& u) { u.itemList.push_back({123456789, 2}); },
         [](const UserData& u) { return u.itemList.size() == 2; }, "record.itemList[2]"},
        {"money -500", [](UserData& u) { u.money = -500; }, [](const UserData& u) { return u.money == 0; },
         "record.money was -500"},
        {"diamonds -1", [](UserData& u) { u.diamond = -1; }, [](const UserData& u) { return u.diamond == 0; },
         "record.diamond"},
        {"a room lock state 7", [](UserData& u) { u.house.RoomList[1].LockState = 7; },
         [](const UserData& u) { return Room(u, 3)->LockState == 0; }, "record.house.RoomList[1].LockState was 7"},
        {"a garage countdown started at 0",
         [](UserData& u) { u.house.RoomList[2].LockState = 1, u.house.RoomList[2].UnlockStartTime = 0; },
         [](const UserData& u) { return Room(u, 999)->UnlockStartTime == SaveCheck::kFirstStamp; },
         "record.house.RoomList[2].UnlockStartTime"},
        {"a garage countdown started before 0",
         [](UserData& u) { u.house.RoomList[2].LockState = 1, u.house.RoomList[2].UnlockStartTime = -50; },
         [](const UserData& u) { return Room(u, 999)->UnlockStartTime == SaveCheck::kFirstStamp; },
         "record.house.RoomList[2].UnlockStartTime"},
        {"an unknown room id (the table's rooms are added back)",
         [](UserData& u) { u.house.RoomList = {{77777, 2, 0, 0, 0}}; },
         [](const UserData& u) { return !Room(u, 77777) && Room(u, 1) && Room(u, 3) && Room(u, 999); },
         "record.house.RoomList[0]"},
        {"a part above its last level", [](UserData& u) { u.house.PartList[0].Lv = 999; },
         [](const UserData& u) { return u.house.PartList[0].Lv < 999 && u.house.PartList[0].Lv > 0; },
         "record.house.PartList[0].Lv"},
        {"a secretary time left of 3e38", [](UserData& u) { u.secretaryData.isOpen = true, u.secretaryData.timeLeft = 3e38f; },
         [](const UserData& u) { return u.secretaryData.timeLeft <= 1800 * 48; }, "record.secretaryData.timeLeft"},
        {"a promote time left past its course", [](UserData& u) { u.upgradeInfo.maxTime = 60, u.upgradeInfo.upgradingRemainTime = 5000; },
         [](const UserData& u) { return u.upgradeInfo.upgradingRemainTime == 60; }, "record.upgradeInfo.upgradingRemainTime"},
        {"a task with state 9", [](UserData& u) { u.Task.DayList = {{0, 10008, 1, 9}}; },
         [](const UserData& u) { return u.Task.DayList[0].State == 0; }, "record.Task.DayList[0].State"},
        {"a sign-in day 40", [](UserData& u) { u.signMsg.dayCount = 40; },
         [](const UserData& u) { return u.signMsg.dayCount == 7; }, "record.signMsg.dayCount"},
        {"a list of 100,000 entries", [](UserData& u) { u.Guide.assign(100000, 1); },
         [](const UserData& u) { return u.Guide.size() == SaveCheck::kMaxList; }, "record.Guide was 100000 entries"},
        {"a negative activity number", [](UserData& u) { u.roleId = -3; }, [](const UserData& u) { return u.roleId == 0; },
         "record.roleId"},
        {"a timed stamp outside the clock's years", [](UserData& u) { u.secretaryData.lastUpdateTime = "99999999999999"; },
         [](const UserData& u) { return u.secretaryData.lastUpdateTime.empty(); }, "record.secretaryData.lastUpdateTime"},
    };
    for (const Case& c : cases) {
        // A fresh record for each case keeps one damage from hiding or causing another's result.
        UserData u = Played();
        c.damage(u);
        // Lives for one pass of the loop, so a line logged for an earlier case cannot satisfy this
        // one, such as the two garage cases that share a key.
        engine::LogCapture log;
        // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the case
        // text tells which one failed.
        EXPECT_GT(SaveCheck::RunAll(u), 0) << c.what;
        EXPECT_TRUE(c.mended(u)) << c.what;
        EXPECT_TRUE(log.Contains(c.key)) << c.what;
    }
    // A sound record is left as it is, the lists inside its entries too.
    UserData u = Played();
    u.house.FloorList[0].PGReward = {0, 1};
    u.roleId = 41;  // the activity service's answer to the registration: kept, or every start registers again
    // Taken after the two edits above, so the comparison covers them as well.
    std::string before = u.ToJson();
    EXPECT_EQ(SaveCheck::RunAll(u), 0);
    // Catches a value that was changed without being counted in the result of RunAll.
    EXPECT_EQ(u.ToJson(), before);
}

}  // namespace
