// Claims: their order, the chain advance, the reward shown being the one granted, chapter boxes and
// their guard, the next chapter, the tutorial starts and the achievement tracks.
#include <algorithm>

#include "TaskFixture.h"

namespace task_test {
namespace {

double Money() {
    return PlayerPrefsManager::userData.money;
}
double Diamond() {
    return PlayerPrefsManager::userData.diamond;
}

TEST_F(TaskTest, AMainClaimReportsGrantsAdvancesShowsAndRechecksInOrder) {
    TaskProxy::Init();
    TaskProxy::AddTaskCount(TaskType::Task6, 7, 1);  // task 1 met
    Take();
    TaskProxy::GetTaskReward(1);
    EXPECT_EQ(Money(), 10);
    EXPECT_EQ(Take(), (std::vector<std::string>{"report 100001", "chain 1", "popup show"}));
    EXPECT_EQ(TaskProxy::GetMainTaskByChain(1)->Id, 2);
    EXPECT_EQ(TaskProxy::GetMainTaskByChain(1)->State, 0);
    EXPECT_EQ(TaskProxy::GetMainFinishNum(), 1);

    TaskProxy::GetTaskReward(1);  // no longer held: nothing
    EXPECT_EQ(Money(), 10);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TaskTest, TheShownRewardIsTheRowGranted) {
    TaskProxy::Init();
    Complete(1);
    TaskProxy::GetTaskReward(1);  // the advance leaves task 2 (pool 902) running
    TaskProxy::AddTaskCount(TaskType::Task6, 7, 2);
    rewards.clear();
    TaskProxy::GetTaskReward(2);
    EXPECT_EQ(Diamond(), 7);  // only its second row can be drawn
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_FALSE(rewards[0].isBusiness);
    EXPECT_EQ(rewards[0].itemIdList, std::vector<int>{2});
    EXPECT_EQ(rewards[0].itemRewardNum, std::vector<int>{7});
}

TEST_F(TaskTest, TheLastTaskOfAChainIsMarkedAndAMetSuccessorIsCompleteAtOnce) {
    TaskProxy::Init();
    Complete(4);
    Take();
    TaskProxy::GetTaskReward(4);
    EXPECT_EQ(State(4), 2);
    auto j = Take();
    EXPECT_EQ(j[1], "state 4");
    // Task 5 (two claims in the chapter) is met by the second claim's re-check.
    Complete(1);
    TaskProxy::GetTaskReward(1);
    EXPECT_EQ(State(5), 1);
    // The successor of a claim whose condition holds already is met as the chain moves on.
    PlayerPrefsManager::userData.money = 0;
    TaskProxy::AddTaskCount(TaskType::Task15, 1, 100);
    TaskProxy::AddTaskCount(TaskType::Task6, 7, 2);
    TaskProxy::GetTaskReward(2);
    EXPECT_EQ(TaskProxy::GetMainTaskByChain(1)->Id, 3);
    EXPECT_EQ(TaskProxy::GetMainTaskByChain(1)->State, 0);  // its count starts again at 0
}

TEST_F(TaskTest, ADailyClaimMarksItAndLeavesTheChapterCount) {
    TaskProxy::Init();
    int id = TaskProxy::DayList()[0].Id;
    TaskProxy::GetDayTaskData(id)->State = 1;
    EXPECT_TRUE(TaskProxy::IsRedPoint());
    Take();
    TaskProxy::GetTaskReward(id);
    EXPECT_EQ(State(id), 2);
    EXPECT_EQ(TaskProxy::GetMainFinishNum(), 0);
    EXPECT_FALSE(TaskProxy::IsRedPoint());
    EXPECT_EQ(Take()[1], "state " + std::to_string(id));
}

TEST_F(TaskTest, ABoxOpensAtItsThresholdAndIsClaimedOnce) {
    TaskProxy::Init();
    Take();
    TaskProxy::GetMCBoxReward(0);  // below its threshold
    TaskProxy::GetMCBoxReward(7);  // no such box
    EXPECT_TRUE(rewards.empty());
    Complete(1);
    TaskProxy::GetTaskReward(1);
    EXPECT_TRUE(TaskProxy::IsRedPoint());
    rewards.clear();
    TaskProxy::GetMCBoxReward(0);
    TaskProxy::GetMCBoxReward(0);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(rewards[0].isBusiness);
    EXPECT_EQ(rewards[0].rewardId, std::vector<int>{911});
    EXPECT_EQ(rewards[0].rewardDesc, "已经达成任务数量：1");
    EXPECT_EQ(Info().BoxReceived, std::vector<int>{0});
    EXPECT_FALSE(TaskProxy::IsRedPoint());
}

TEST_F(TaskTest, AMismatchedChapterRowClaimsNoBox) {
    LoadTables({{"ThreadTask.txt", "1^9101^9102^1|2|3^4^5^1|3^911\n"}});
    TaskProxy::Init();
    Info().MainFinishCount = 3;
    TaskProxy::GetMCBoxReward(0);
    EXPECT_TRUE(rewards.empty());
    EXPECT_TRUE(Info().BoxReceived.empty());
}

TEST_F(TaskTest, TheNextChapterNeedsItsRowAndStartsWithAnEvent) {
    TaskProxy::Init();
    EXPECT_TRUE(TaskProxy::HasNextMainChapter());
    EXPECT_EQ(TaskProxy::MainTotalNum(), 5);
    Take();
    TaskProxy::NextMainChapter();
    EXPECT_EQ(TaskProxy::MainChapterID(), 2);
    EXPECT_EQ(Take().back(), "chapter");
    EXPECT_FALSE(TaskProxy::HasNextMainChapter());
    TaskProxy::NextMainChapter();
    EXPECT_EQ(TaskProxy::MainChapterID(), 2);
}

TEST_F(TaskTest, ClaimsStartTheFirstTutorialSequenceWhoseTriggerHolds) {
    TaskProxy::Init();
    StateHooks::guideViewExists = [] { return true; };
    int cur = 0;
    StateHooks::guideCurStep = [&cur] { return cur; };
    TaskProxy::sink.guideConfig = [] { return TaskGuideConfig{1, 1, 0, 0, 1}; };
    Complete(1);
    Take();
    TaskProxy::GetTaskReward(1);
    EXPECT_EQ(Take().back(), "guide 50100");
    cur = 50100;  // already at the first step of each: the next one's turn
    EXPECT_FALSE(TaskProxy::CheckGuide501Start());
    EXPECT_TRUE(TaskProxy::CheckGuide601Start());
    cur = 60100;
    EXPECT_FALSE(TaskProxy::CheckGuide601Start());
    cur = 72100;
    EXPECT_FALSE(TaskProxy::CheckGuide721Start());
    StateHooks::guideViewExists = nullptr;  // no tutorial window: no trigger
    cur = 0;
    EXPECT_FALSE(TaskProxy::CheckGuide501Start());
}

TEST_F(TaskTest, AnAchievementTrackPaysEachThresholdOnce) {
    TaskProxy::Init();
    for (int id : {20001, 20002}) TaskProxy::GetTaskData(id)->State = 1;
    EXPECT_TRUE(TaskProxy::CheckHaveCompleteAchievementTask(1));
    TaskProxy::GetTaskReward(20001);
    TaskProxy::CheckAchievementsReward(1);
    EXPECT_EQ(Money(), 10 + 1000);
    TaskProxy::GetTaskReward(20002);
    TaskProxy::CheckAchievementsReward(1);
    TaskProxy::CheckAchievementsReward(1);
    EXPECT_EQ(Diamond(), 100);
    EXPECT_EQ(PlayerPrefsManager::userData.amuAchievementComplete, (std::vector<int>{1, 2}));
    EXPECT_EQ(TaskProxy::GetTheNumberOfRoleAchievementsComplete(1), 2);
    EXPECT_EQ(TaskProxy::GetTheNumberOfRoleAchievementsMax(1), 3);
}

}  // namespace
}  // namespace task_test
