// The memories model over the shipped tables: extending and mending the record, grades by
// position, rewards taken once, the task re-tests and the red-dot queries.
#include <nlohmann/json.hpp>

#include "MemoriesFixture.h"
#include "core/events/ListenerManager.h"
#include "core/save/SaveJson.h"
#include "core/save/SaveRead.h"
#include "core/save/UserData.h"
#include "state/RoleProxy.h"

namespace memories {
namespace {

// Checks the album's saved record, which is a set of flat lists: one entry per game, photo wall
// and house, and three grades per game at (id - 1) * 3 + grade, with 0, 1 and 2 for B, A and S.
// Tests call Start themselves, because some need their own table rows, and it fits the record to
// the tables. They then go through MemoryProxy, or edit Info() directly and run Init again as a
// load would. Setters also raise events and re-test tasks, so event counts and task states are
// checked beside the stored flags.
class MemoryProxyTest : public MemoriesTest {};

TEST_F(MemoryProxyTest, ANewRecordGetsOneEntryPerRowAndASecondStartAddsNothing) {
    Start();
    EXPECT_EQ(Info().gameUnlockState.size(), 13u);
    // Thirteen games with three grades each make 39 entries.
    EXPECT_EQ(Info().gameScoreUnlockState.size(), 39u);
    EXPECT_EQ(Info().gameScoreRewardGot.size(), 39u);
    EXPECT_EQ(Info().phtoWallRewardGot.size(), CfgManager::GetCfgList<PhotoWallCfg>().size());
    EXPECT_EQ(Info().collectionRewardGot.size(), CfgManager::GetCfgList<CollectionHouseCfg>().size());
    // Runs on a record that already fits, so it must find nothing to add; appending blindly would
    // give 78 grades.
    MemoryProxy::InitData();
    EXPECT_EQ(Info().gameScoreUnlockState.size(), 39u);
    EXPECT_EQ(Info().phtoWallRewardGot.size(), 4u);
}

TEST_F(MemoryProxyTest, AStoredRecordKeepsItsEntriesAndGainsOnlyTheNewRowsAtTheEnd) {
    Start();
    MemoryInfo& m = Info();
    // A record one game short: 12 games and 12 * 3 = 36 grades.
    m.gameUnlockState.assign(12, false);
    m.gameScoreUnlockState.assign(36, false);
    m.gameScoreRewardGot.assign(36, false);
    m.gameUnlockState[11] = true;
    // Index 34, and the next line sets 33. Both lie near the old end, so padding put anywhere but
    // behind the stored entries would shift them to another game or grade.
    m.gameScoreUnlockState[(12 - 1) * 3 + 1] = true;  // game 12, grade A
    m.gameScoreRewardGot[(12 - 1) * 3 + 0] = true;    // game 12, grade B taken
    m.phtoWallRewardGot.assign(6, true);              // longer than the four walls
    // Adds one game and three grades at the end. The wall list is longer than its table and is
    // left alone, since cutting it would drop stored claims.
    MemoryProxy::Init();
    EXPECT_EQ(m.gameUnlockState.size(), 13u);
    EXPECT_EQ(m.gameScoreUnlockState.size(), 39u);
    EXPECT_EQ(m.gameScoreRewardGot.size(), 39u);
    EXPECT_TRUE(MemoryProxy::IsGameUnlock(12));
    EXPECT_FALSE(MemoryProxy::IsGameUnlock(13));
    EXPECT_TRUE(MemoryProxy::GetGameScoreLevelUnlockState(12, 1));
    EXPECT_TRUE(MemoryProxy::GetGameScoreGotState(12, 0));
    EXPECT_EQ(m.phtoWallRewardGot, std::vector<bool>(6, true));
}

TEST_F(MemoryProxyTest, ABadStoredRecordIsMendedAndLoggedNeverLost) {
    Start();
    // Lists of unequal lengths, a wrong type and ids that are no items, as a hand-edited save holds.
    nlohmann::json j = {{"gameUnlockState", {true, false}},
                        {"gameScoreUnlockState", {true, true, false, false, false, false, false, true}},
                        {"gameScoreRewardGot", "broken"},
                        {"itemFirstClick", {710101, 0, -4, 710102}}};
    nlohmann::json record = {{"memoryInfo", j}};
    save_read::Report report;
    // Goes through the real save reader, so the list of the wrong type is dealt with there, before
    // Init brings the lists to full length.
    Info() = UserData::Read({save_read::Source{"record", &record}}, report).memoryInfo;
    MemoryProxy::Init();
    EXPECT_EQ(Info().gameUnlockState.size(), 13u);
    EXPECT_EQ(Info().gameScoreUnlockState.size(), 39u);
    EXPECT_EQ(Info().gameScoreRewardGot.size(), 39u);
    EXPECT_TRUE(MemoryProxy::IsGameUnlock(1));
    // The first three stored grades are true, true, false, so the highest grade of game 1 is 1.
    EXPECT_EQ(MemoryProxy::GetGameMaxLevel(1), 1);
    // (3 - 1) * 3 + 1 = 7, the last of the eight stored grades.
    EXPECT_TRUE(MemoryProxy::GetGameScoreLevelUnlockState(3, 1));  // index 7 kept in place
    // 0 and -4 are dropped, and the remaining ids keep their order.
    EXPECT_EQ(Info().itemFirstClick, (std::vector<int>{710101, 710102}));
}

TEST_F(MemoryProxyTest, GradesSitAtTheirPositionsAndOnlyRise) {
    Start();
    int events = 0;
    ListenerManager::Add(GEventType::RefreshGameLevel,
                         {{this, "count"}, [&](const EventArgs&) { ++events; }});
    // -1 stands for no grade, because 0 is already B.
    EXPECT_EQ(MemoryProxy::GetGameMaxLevel(5), -1);
    // Game 5 starts at (5 - 1) * 3 = 12, so its grades are 12 to 14. Entry 15 is the B of game 6
    // and must stay false.
    MemoryProxy::SetGameScoreLevelUnlock(5, 2);  // S marks B, A and S
    for (int k = 12; k <= 14; ++k) EXPECT_TRUE(Info().gameScoreUnlockState[static_cast<size_t>(k)]) << k;
    EXPECT_FALSE(Info().gameScoreUnlockState[15]);
    EXPECT_TRUE(MemoryProxy::IsGameUnlock(5));
    MemoryProxy::SetGameScoreLevelUnlock(5, 0);  // a later B changes nothing but still tells
    EXPECT_EQ(MemoryProxy::GetGameMaxLevel(5), 2);
    EXPECT_EQ(events, 2);

    MemoryProxy::SetGameScoreLevelUnlock(7, -1);  // no grade: the game opens, nothing is marked
    EXPECT_TRUE(MemoryProxy::IsGameUnlock(7));
    EXPECT_EQ(MemoryProxy::GetGameMaxLevel(7), -1);
    EXPECT_EQ(events, 3);
    MemoryProxy::SetGameScoreLevelUnlock(2, 0);
    EXPECT_EQ(MemoryProxy::GetGameMaxLevel(2), 0);
    EXPECT_EQ(events, 4);

    // Cleared first, so that the check below would catch even a save request that changed nothing.
    PlayerPrefsManager::needSave = false;
    MemoryProxy::SetGameScoreLevelUnlock(14, 0);  // past the record: nothing at all
    // Ids count from 1; for id 0 the index formula would give a negative start, so it has to be
    // refused before any access.
    MemoryProxy::SetGameScoreLevelUnlock(0, 2);
    EXPECT_EQ(events, 4);
    EXPECT_FALSE(PlayerPrefsManager::needSave);
    EXPECT_FALSE(MemoryProxy::IsGameUnlock(14));
    ListenerManager::Remove(GEventType::RefreshGameLevel, CallbackKey{this, "count"});
}

TEST_F(MemoryProxyTest, AGradeRewardIsClaimableOnceReachedAndTakenOnce) {
    Start();
    EXPECT_FALSE(MemoryProxy::GetGameItemLevelState(3, 1));
    // Reaching A marks B as well, so two rewards are now waiting and the dot stays on until both
    // are taken.
    MemoryProxy::SetGameScoreLevelUnlock(3, 1);
    EXPECT_TRUE(MemoryProxy::GetGameItemLevelState(3, 0));
    EXPECT_TRUE(MemoryProxy::IsAnyGameRed());
    MemoryProxy::SetGameScoreGot(3, 0);
    MemoryProxy::SetGameScoreGot(3, 1);
    EXPECT_FALSE(MemoryProxy::GetGameItemLevelState(3, 1));
    // Game 3, grade A sits at (3 - 1) * 3 + 1 = 7.
    EXPECT_TRUE(Info().gameScoreRewardGot[(3 - 1) * 3 + 1]);
    EXPECT_FALSE(MemoryProxy::IsAnyGameRed());
}

TEST_F(MemoryProxyTest, WallsAndHousesAreCompleteByTheirItemsAndPayTheirSeriesOnce) {
    Start();
    const PhotoWallCfg& w = Wall(1);
    Own({w.PhotoId[0], w.PhotoId[1]});
    EXPECT_FALSE(MemoryProxy::IsPhotoWallUnlock(1));
    // Two separate questions: this one asks for an owned photo not yet clicked, the next for a
    // complete wall whose series reward is still open.
    EXPECT_TRUE(MemoryProxy::IsAnyPhotoFirstClick());
    EXPECT_FALSE(MemoryProxy::IsAnyPhotoUnlock());
    Own(w.PhotoId);
    EXPECT_TRUE(MemoryProxy::IsPhotoUnlcokById(1));
    EXPECT_TRUE(MemoryProxy::IsAnyPhotoUnlock());
    MemoryProxy::SetPhotoWallRewardClick(1);
    // Turns false once the reward is taken, whereas IsPhotoWallUnlock below stays true. The first
    // tells that a reward is waiting, the second only that the wall is complete, so they cannot
    // replace each other.
    EXPECT_FALSE(MemoryProxy::IsPhotoUnlcokById(1));
    EXPECT_TRUE(MemoryProxy::IsPhotoWallUnlock(1));
    EXPECT_FALSE(MemoryProxy::IsAnyPhotoUnlock());

    const CollectionHouseCfg& h = House(2);
    Own(h.ItemId);
    EXPECT_TRUE(MemoryProxy::IsCollectionUnlockById(2));
    EXPECT_TRUE(MemoryProxy::IsAnyCollectionFirstClick());
    MemoryProxy::SetHouseRewardClick(2);
    EXPECT_FALSE(MemoryProxy::IsAnyCollectionUnlock());
    // Only house 2 has been filled, so the owned pieces are exactly its items, in the order of its
    // row.
    EXPECT_EQ(MemoryProxy::GetAllUnlockCollectionItem(), h.ItemId);
    EXPECT_EQ(MemoryProxy::GetAllUInlockPictureWallItem().size(), w.PhotoId.size());
    // Ids without entries answer false and change nothing.
    MemoryProxy::SetPhotoWallRewardClick(99);
    EXPECT_FALSE(MemoryProxy::isPhotoWallRewardClick(99));
    EXPECT_FALSE(MemoryProxy::IsCollectionHouseUnlock(99));
}

TEST_F(MemoryProxyTest, AFirstClickIdStoredTwiceAnswersAsOnce) {
    Start();
    const PhotoWallCfg& w = Wall(2);
    Own({w.PhotoId[0]});
    EXPECT_TRUE(MemoryProxy::IsPhotoFirstClickById(2));
    MemoryProxy::SetItemFirstClick(w.PhotoId[0]);
    // The setter does not look for an earlier entry and stores the id again, so readers must test
    // for presence and never rely on a count of one.
    MemoryProxy::SetItemFirstClick(w.PhotoId[0]);
    EXPECT_EQ(std::count(Info().itemFirstClick.begin(), Info().itemFirstClick.end(), w.PhotoId[0]), 2);
    EXPECT_TRUE(MemoryProxy::IsItemFirstClick(w.PhotoId[0]));
    // The only owned photo has been clicked; photos not yet owned do not keep the dot lit.
    EXPECT_FALSE(MemoryProxy::IsPhotoFirstClickById(2));
    EXPECT_FALSE(MemoryProxy::IsAnyPhotoFirstClick());
}

TEST_F(MemoryProxyTest, TheRecallDotNeedsAnOpenGameAndAFullValue) {
    Start();
    // Well above the limit, so that a value over the limit also counts as full.
    RoleProxy::SetAtt(AttType::RecallValue, 500);
    EXPECT_FALSE(MemoryProxy::IsRewallMaxAndGameUnlock());  // every game locked
    MemoryProxy::SetGameUnlock(4);
    EXPECT_TRUE(MemoryProxy::IsRewallMaxAndGameUnlock());
    EXPECT_TRUE(MemoryProxy::IsAnyRed());
    // One point below the limit turns the dot off, and with no other reward waiting the album's
    // overall dot goes with it.
    RoleProxy::SetAtt(AttType::RecallValue, MemoryProxy::RecallMax() - 1);
    EXPECT_FALSE(MemoryProxy::IsRewallMaxAndGameUnlock());
    EXPECT_FALSE(MemoryProxy::IsAnyRed());
}

TEST_F(MemoryProxyTest, TheDayResetRefillsRecallOnlyUpToFiftyAndTheVideoAmountFollowsTheRow) {
    struct Case {
        std::string row;
        int before, after, video;
    };
    // A row holds the limit and a percentage: 100|25 gives a video 25, and 30|50 gives 30 * 50 /
    // 100 = 15. The reset lifts 50 and less to the limit, so 40 and 50 become 100 and 10 becomes
    // 30 under the smaller limit, while 51 and 120 stay as they are.
    for (const Case& c : std::vector<Case>{{"100|25", 120, 120, 25},
                                           {"100|25", 40, 100, 25},
                                           {"100|25", 50, 100, 25},
                                           {"100|25", 51, 51, 25},
                                           {"30|50", 10, 30, 15}}) {
        // Each case starts a whole new game in the same test, so the state of the one before has
        // to go first.
        ResetStatics();
        // The row is added behind the shipped text, and the expected numbers hold only if this
        // added row is the one in force.
        Start({{"Disorderly.txt", ShippedWith("Disorderly.txt", "6^" + c.row + "\n")}});
        RoleProxy::SetAtt(AttType::RecallValue, c.before);
        RoleProxy::DayReset();
        EXPECT_EQ(RoleProxy::GetAtt(AttType::RecallValue), c.after) << c.row << " " << c.before;
        EXPECT_EQ(MemoryProxy::VideoRecallAmount(), c.video) << c.row;
    }
}

// A collection task completes when the album asks after a house; the re-test's own question only
// answers, so it tests the tasks once.
TEST_F(MemoryProxyTest, AskingAfterAHouseReTestsTheHouseTasksOnceAndAGradeTheGradeTasks) {
    // Task 29001 has type 11 and waits for house 3; task 29002 has type 12 and waits for grade 2
    // in game 6.
    Start({{"Task.txt",
            ShippedWith("Task.txt", "29001^0^0^11^3^0^9402^0^0^0^0\n29002^0^0^12^6^2^9402^0^0^0^0\n")}});
    TaskInfo& t = PlayerPrefsManager::userData.Task;
    // Put into the list by hand in state 0, which counts as executing.
    t.AchievementList.push_back({0, 29001, 0, 0});
    t.AchievementList.push_back({0, 29002, 0, 0});
    auto state = [&](int id) {
        for (const TaskData& d : t.AchievementList)
            if (d.Id == id) return d.State;
        // An absent task gives -1, so it cannot pass for one that is still executing.
        return -1;
    };
    // Each executing house task asks once per re-test (the shipped ones too).
    auto executingHouseTasks = [&] {
        int n = 0;
        for (auto* list : {&t.MainList, &t.DayList, &t.AchievementList, &t.LotteryList})
            for (const TaskData& d : *list) {
                const TaskCfg* cfg = CfgManager::GetCfg<TaskCfg>(d.Id, false);
                // Tasks without a row, of another type or already completed are left out, as the
                // re-test does not ask about them.
                n += cfg && cfg->taskType == 11 && d.State == 0;
            }
        return n;
    };
    int houseTasks = executingHouseTasks();
    int asked = 0;
    TaskProxy::sink.collectionUnlock = [&](int id) {
        ++asked;
        // Has to be the plain answer. IsCollectionHouseUnlock re-tests the tasks itself, so using
        // it here would start a re-test from inside a re-test.
        return MemoryProxy::CollectionHouseComplete(id);
    };
    EXPECT_FALSE(MemoryProxy::IsCollectionHouseUnlock(3));
    EXPECT_EQ(asked, houseTasks);
    EXPECT_EQ(state(29001), 0);
    // The last piece's grant completes the house task on its own, without the album asking.
    std::vector<int> pieces = House(3).ItemId;
    // All pieces but the last, so the house is one short and its task must stay open.
    Own(std::vector<int>(pieces.begin(), pieces.end() - 1));
    EXPECT_EQ(state(29001), 0);
    Own({pieces.back()});
    EXPECT_EQ(state(29001), 1);
    asked = 0;
    // Counted anew, because task 29001 is complete and drops out. The asked counter was reset as
    // well, since the grants above had led to questions of their own.
    houseTasks = executingHouseTasks();
    EXPECT_TRUE(MemoryProxy::IsCollectionHouseUnlock(3));
    EXPECT_EQ(asked, houseTasks) << "a completed task is not asked again";

    // Grade 1 is below the grade 2 the task wants, so the re-test runs but leaves it open; the
    // next call reaches it.
    MemoryProxy::SetGameScoreLevelUnlock(6, 1);
    EXPECT_EQ(state(29002), 0);
    MemoryProxy::SetGameScoreLevelUnlock(6, 2);
    EXPECT_EQ(state(29002), 1);
}

}  // namespace
}  // namespace memories
