// The task model: id routing, counters and their wildcards, state checks, the daily draw, the
// chain advance and chapter start, and what a new content row does to an old record.
#include <algorithm>
#include <tuple>

#include "TaskFixture.h"
#include "jobs/JobsFeature.h"
#include "jobs/WorkingDataProxy.h"
#include "progress/ProgressFeature.h"

namespace task_test {
namespace {

// Drives TaskProxy's static calls and checks the saved TaskInfo they work on. A test loads rows or
// edits the record first, then calls Init, which fills in what the record lacks, and only then
// counts, checks, claims or changes chapter. Take() returns the logged events and empties the log,
// so a call whose result is dropped clears the start-up events before the step under test. State
// runs from 0 (running) through 1 (met) to 2 (claimed).
TEST_F(TaskTest, ANewRecordStartsChapterOneAndRoutesIdsByRange) {
    TaskProxy::Init();
    EXPECT_EQ(TaskProxy::MainChapterID(), 1);
    ASSERT_EQ(Info().MainList.size(), 3u);
    EXPECT_EQ(TaskProxy::GetMainTaskByChain(1)->Id, 1);
    EXPECT_EQ(TaskProxy::GetMainTaskByChain(3)->Id, 5);
    EXPECT_EQ(TaskProxy::GetMainTaskChani(4), 2);
    EXPECT_EQ(TaskProxy::GetMainTaskChani(2), 0);  // not the current task of its chain
    EXPECT_EQ(Info().AchievementList.size(), 3u);  // activity rows get no achievement record
    EXPECT_EQ(Info().LotteryList.size(), 2u);
    EXPECT_EQ(TaskProxy::GetTaskData(20002), TaskProxy::GetAchievemontTaskData(20002));
    EXPECT_EQ(TaskProxy::GetTaskData(30001), TaskProxy::GetLotteryTaskData(30001));
    EXPECT_EQ(TaskProxy::GetTaskData(2), nullptr);
    // The ids 10001, 20001 and 30001 belong to the daily, achievement and activity ranges; the
    // round number below each must give null, not a neighbour's record.
    for (int notAnId : {10000, 20000, 30000}) EXPECT_EQ(TaskProxy::GetTaskData(notAnId), nullptr) << notAnId;
    EXPECT_TRUE(PlayerPrefsManager::needSave);
}

TEST_F(TaskTest, CountersTakeOnlyTheirValueAndWildcards) {
    // Records of every counter rule in the daily list; each case names the records that count.
    LoadTables({{"Task.txt",
                 "10001^0^9001^6^0^9^901^0^0^0^0\n10002^0^9001^6^7^9^901^0^0^0^0\n10003^0^9001^6^8^9^901^0^0^0^0\n"
                 "10004^0^9001^7^999^9^901^0^0^0^0\n10005^0^9001^7^3^9^901^0^0^0^0\n"
                 "10006^0^9001^13^0^9^901^0^0^0^0\n10007^0^9001^13^2^9^901^0^0^0^0\n"
                 "10008^0^9001^15^1^999^901^0^0^0^0\n10009^0^9001^15^2^999^901^0^0^0^0\n"
                 "10010^0^9001^19^5^0^901^0^0^0^0\n10011^0^9001^22^300001^9^901^0^0^0^0\n"
                 "10012^0^9001^16^9^0^901^0^0^0^0\n10013^0^9001^17^9^0^901^0^0^0^0\n"
                 "10014^0^9001^26^9^0^901^0^0^0^0\n10015^0^9001^20^1^9^901^0^0^0^0\n"
                 "10016^0^9001^1^1^9^901^0^0^0^0\n"}});
    // value1 selects the records by their row's value; value2 is the amount added to each one
    // selected.
    struct Case {
        TaskType type;
        int value1, value2;
        std::vector<std::pair<int, int>> counted;  // task id, count after the call
    };
    // Wildcards depend on the type: a row value of 0 matches anything for types 6 and 13, 999 does
    // so for type 7. So type 7 with value 3 reaches 10004 (999) and 10005 (3), while value 4
    // reaches 10004 alone. Types 16, 17 and 26 count although their rows hold 9 and the call
    // passes 0. The -3 case shows that a count may go below zero.
    const std::vector<Case> cases = {
        {TaskType::Task6, 7, 1, {{10001, 1}, {10002, 1}}},
        {TaskType::Task7, 3, 2, {{10004, 2}, {10005, 2}}},
        {TaskType::Task7, 4, 1, {{10004, 1}}},
        {TaskType::Task13, 2, 1, {{10006, 1}, {10007, 1}}},
        {TaskType::Task15, 1, 50, {{10008, 50}}},
        {TaskType::Task15, 2, 5, {{10009, 5}}},
        {TaskType::Task19, 5, 1, {{10010, 1}}},
        {TaskType::Task19, 6, 1, {}},
        {TaskType::Task22, 300001, -3, {{10011, -3}}},
        {TaskType::Task16, 0, 10, {{10012, 10}}},
        {TaskType::Task17, 0, 1, {{10013, 1}}},
        {TaskType::Task26, 0, 1, {{10014, 1}}},
        {TaskType::Task20, 1, 1, {{10015, 1}}},
        {TaskType::Task1, 1, 1, {}},  // a state type counts nothing
    };
    for (const Case& c : cases) {
        // Each case starts from an empty record so no count carries over. The sixteen records go
        // in before Init, which keeps a filled daily list instead of drawing one.
        Info() = TaskInfo{};
        for (int id = 10001; id <= 10016; ++id) Info().DayList.push_back(Record(id));
        TaskProxy::Init();
        Take();
        TaskProxy::AddTaskCount(c.type, c.value1, c.value2);
        std::vector<std::pair<int, int>> got;
        for (const TaskData& r : Info().DayList)
            if (r.Count != 0) got.push_back({r.Id, r.Count});
        EXPECT_EQ(got, c.counted) << "type " << static_cast<int>(c.type) << " value1 " << c.value1;
        auto events = Take();
        // One count event per changed record, and none when nothing matched. Because the number
        // must be exact, a record counted in another list would fail here too.
        EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& e) { return e.rfind("count", 0) == 0; }),
                  static_cast<long>(c.counted.size()));
    }
}

// AddTaskCount passes over a record that has left state 0. After 2 of 2 is reached, the later -2
// therefore changes neither the state nor the count.
TEST_F(TaskTest, CountersMeetTheirTargetAndKeepTheStateWhenTheCountFalls) {
    LoadTables({{"Task.txt", "10001^0^9001^22^300001^2^901^0^0^0^0\n10002^0^9001^19^5^0^901^0^0^0^0\n"}});
    Info().DayList = {Record(10001), Record(10002)};
    TaskProxy::Init();
    TaskProxy::AddTaskCount(TaskType::Task22, 300001, 2);
    EXPECT_EQ(State(10001), 1);
    TaskProxy::AddTaskCount(TaskType::Task22, 300001, -2);
    EXPECT_EQ(State(10001), 1);  // met stays met
    EXPECT_EQ(Count(10001), 2);  // and no longer counts
    EXPECT_EQ(State(10002), 0);  // an event task of target 0 waits for the first completion
    TaskProxy::AddTaskCount(TaskType::Task19, 5, 1);
    EXPECT_EQ(State(10002), 1);
}

// The limit is consulted when the count arrives. An add made while it fails is dropped, so 30002
// stays at 0.
TEST_F(TaskTest, ActivityTasksCountVideosAndStartsAlwaysAndTheRestOnlyWhileOpen) {
    TaskProxy::Init();
    TaskProxy::AddTaskCount(TaskType::Task24, 0, 1);
    EXPECT_EQ(State(30001), 1);
    TaskProxy::AddTaskCount(TaskType::Task16, 0, 1);
    EXPECT_EQ(Count(30002), 0);  // the activity's limit fails
    EXPECT_EQ(TaskProxy::GetDes(30001), "logins 1/1");
}

TEST_F(TaskTest, StateChecksCompleteMainRecordsWithOneToast) {
    // Chains 1 and 2 both start at task 4, which asks for work ability 5, so one attribute change
    // meets two records at once.
    LoadTables({{"ThreadTask.txt", "1^9101^9102^4^4^5^1^911\n"}});
    TaskProxy::Init();
    Take();
    RoleProxy::SetAtt(AttType::AttWork, 5);  // re-checks through the state hook
    // SetAtt has already met both records. This second check finds them at state 1 and must add
    // neither a toast nor a state event.
    TaskProxy::CheckCompleted(TaskType::Task1);
    EXPECT_EQ(Info().MainList[0].State, 1);
    EXPECT_EQ(Info().MainList[1].State, 1);
    auto j = Take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "toast 任务达成，请前往住宅领取奖励!"), 1);
    // The state event is sent per record, hence two for the same id, while the toast is sent once
    // per check.
    EXPECT_EQ(std::count(j.begin(), j.end(), "state 4"), 2);
}

TEST_F(TaskTest, ChecksAndCountsOnlyTouchRunningRecordsOfTheirType) {
    TaskProxy::Init();
    TaskProxy::CheckCompleted(TaskType::Task6);  // a counter's check does not meet it at 0
    EXPECT_EQ(State(1), 0);
    // GetTaskData returns the live record, so this write is what AddTaskCount sees. The same add
    // does count on a running task 1, which shows that the state blocks it here and not the value.
    TaskProxy::GetTaskData(1)->State = static_cast<int>(TaskState::GetReward);
    TaskProxy::AddTaskCount(TaskType::Task6, 0, 1);
    EXPECT_EQ(Count(1), 0);
}

TEST_F(TaskTest, TheDailyDrawIsSeededSkipsLockedRowsAndIsRedrawnEachDay) {
    TaskProxy::Init();
    std::vector<int> first;
    for (const TaskData& r : TaskProxy::DayList()) first.push_back(r.Id);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(std::count(first.begin(), first.end(), 10006), 0);  // its limit fails

    // The record is emptied so that Init draws again, and seed 7 must then give the same ids in
    // the same order.
    Info() = TaskInfo{};
    engine::Random::InitState(7);
    TaskProxy::Init();
    std::vector<int> again;
    for (const TaskData& r : TaskProxy::DayList()) again.push_back(r.Id);
    EXPECT_EQ(again, first);

    // Both an activity record and a daily record get a count first, otherwise the zeros after
    // DayReset would prove nothing.
    TaskProxy::AddTaskCount(TaskType::Task24, 0, 1);
    TaskProxy::GetDayTaskData(first[0])->Count = 5;
    Take();
    TaskProxy::DayReset();
    for (const TaskData& r : TaskProxy::DayList()) EXPECT_EQ(r.Count, 0);
    EXPECT_EQ(Count(30001), 0);  // activity records start again
    // The day event comes last, after the records have been reset, so whoever handles it reads the
    // new day's list.
    EXPECT_EQ(Take().back(), "day");
}

TEST_F(TaskTest, AchievementsAddedToTheContentGetRecordsAtInit) {
    Info().MainChapterId = 1;
    Info().MainList = {Record(1, 1), Record(4, 2), Record(5, 3)};
    Info().AchievementList = {{0, 20001, 0, 2}, {0, 30002, 0, 0}};  // one claimed, one stray activity id
    TaskProxy::Init();
    // Two saved records plus the missing 20002 and 20003 make four. Init appends and leaves saved
    // entries where they are, so 20001 keeps its claimed state and the stray stays at index 1.
    ASSERT_EQ(Info().AchievementList.size(), 4u);
    EXPECT_EQ(State(20001), 2);
    EXPECT_EQ(Info().AchievementList[2].Id, 20002);
    EXPECT_EQ(Info().AchievementList[3].Id, 20003);
    TaskProxy::AddTaskCount(TaskType::Task16, 0, 1);
    EXPECT_EQ(Info().AchievementList[1].Count, 0);  // the stray record is ignored
}

TEST_F(TaskTest, DescriptionsFillTheirTypesArguments) {
    TaskProxy::Init();
    // The count is added first so that the text shows 1/1, count over target. An id without a
    // record gives an empty string.
    TaskProxy::AddTaskCount(TaskType::Task6, 0, 1);
    EXPECT_EQ(TaskProxy::GetDes(1), "jobs 1/1");
    EXPECT_EQ(TaskProxy::GetDes(4), "工作能力 0/5");
    EXPECT_EQ(TaskProxy::GetDes(5), "claimed 0/2");
    EXPECT_EQ(TaskProxy::GetDes(424242), "");
}

TEST_F(TaskTest, TaskConditionTextsShowTheChapterProgressBesideTheJobValues) {
    // Limit 8: main tasks of chapter 1 out of 5; limit 9: job 1 up to level 3 (job 1 has a second
    // level here, reached at 10 proficiency). The jobs feature registers after progress and leaves
    // the task source in place.
    LoadTables({{"Language.txt", std::string(kTexts) + "2008^1^完成主线任务（{0}/{1}）^\n"
                                                        "2009^1^{0}达到{2}级（当前{1}级）^\n4001^1^发传单^\n"},
                {"Work.txt", "1^1^4001^work_1^work_flyer^0^2^10^3\n"},
                {"WorkLevel.txt", "101^1^1^60.0^7^10^2^3^2^60^7200^5\n102^1^2^60.0^7^20^2^3^2^60^7200^5\n"}});
    ProgressFeature::Register();
    JobsFeature::Register();
    TaskProxy::Init();
    Info().MainFinishCount = 3;
    // 15 proficiency passes the 10 needed, which makes the current level 2; the 3 in the text
    // comes from the limit row.
    WorkingDataProxy::AddWorkLevelExp(1, 15);
    EXPECT_EQ(CfgManager::GetLanguageByLimitId(8), "完成主线任务（3/5）");
    // The text prints {2}, the target, before {1}, the current level, so swapped arguments would
    // show up here.
    EXPECT_EQ(CfgManager::GetLanguageByLimitId(9), "发传单达到3级（当前2级）");
    // The sources are held statically by CfgManager and would outlive this test, so they are
    // cleared by hand.
    CfgManager::SetMainChapterFinishSource(nullptr);
    CfgManager::SetWorkLevelSource(nullptr);
    CfgManager::SetSecretaryLimitCountSource(nullptr);
}

TEST_F(TaskTest, ChapterProgressQueriesFollowTheChapterOrder) {
    TaskProxy::Init();
    Info().MainFinishCount = 2;
    Info().BoxReceived = {0};
    EXPECT_EQ(TaskProxy::GetMainChapterFinishNum(1), 2);
    EXPECT_EQ(TaskProxy::GetMainChapterFinishNum(2), 0);
    EXPECT_TRUE(TaskProxy::IsMCBoxReceived(1, 0));
    EXPECT_FALSE(TaskProxy::IsMCBoxReceived(1, 1));
    EXPECT_FALSE(TaskProxy::IsMCBoxReceived(2, 0));
    TaskProxy::NextMainChapter(2);
    // Only 2 tasks were finished and box 1 was never claimed, yet chapter 1 now reports 5 and
    // received. For an earlier chapter the answer follows from the chapter order; the stored count
    // and box list describe the current chapter alone.
    EXPECT_EQ(TaskProxy::GetMainChapterFinishNum(1), 5);  // all of an earlier chapter's tasks
    EXPECT_TRUE(TaskProxy::IsMCBoxReceived(1, 1));
    EXPECT_EQ(State(6), 1);  // its box task was met as the chapter started
}

TEST_F(TaskTest, RecordsMadeAtStartAreCheckedOnceTheOtherModelsAreUp) {
    LoadTables({{"ThreadTask.txt", "1^9101^9102^4^4^5^1^911\n"}});
    RoleProxy::SetAtt(AttType::AttWork, 5);
    TaskProxy::Init();
    // The attribute was raised before the records existed, so its hook had nothing to meet. Init
    // leaves the state at 0 and defers the check to the next scheduler pass, when the other models
    // can answer.
    EXPECT_EQ(Info().MainList[0].State, 0);
    ScheduleHelper::Update(0.02f);  // the timer pass after the boot's Inits
    EXPECT_EQ(Info().MainList[0].State, 1);
    EXPECT_EQ(Info().MainList[1].State, 1);
}

// An empty chain list alone must not be taken for a new record, which would send the player back
// to chapter 1. Init keeps the saved chapter and rebuilds its chains, the first starting at task
// 6.
TEST_F(TaskTest, ARecordOfALaterChapterWithoutChainRecordsStaysInItsChapter) {
    Info().MainChapterId = 2;
    TaskProxy::Init();
    EXPECT_EQ(TaskProxy::MainChapterID(), 2);
    EXPECT_EQ(TaskProxy::GetMainTaskByChain(1)->Id, 6);
}

TEST_F(TaskTest, ARestartKeepsTheChainPosition) {
    PlayerPrefsManager::userData.SaveFlag = 1;
    TaskProxy::Init();
    Complete(1);
    TaskProxy::GetTaskReward(1);
    std::string text = PlayerPrefsManager::userData.ToJson();
    std::string problem;
    auto back = UserData::FromValidJson(text, problem);
    ASSERT_TRUE(back) << problem;
    // The parsed copy in back survives the reset. Tables and user data must both be in place
    // before Init, or it would build a new record at task 1.
    GameReset::Run();
    LoadTables();
    PlayerPrefsManager::userData = *back;
    TaskProxy::Init();
    EXPECT_EQ(TaskProxy::GetMainTaskByChain(1)->Id, 2);
    EXPECT_EQ(TaskProxy::GetMainFinishNum(), 1);
}

}  // namespace
}  // namespace task_test
