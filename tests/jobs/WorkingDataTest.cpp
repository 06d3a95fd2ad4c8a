// The running job: levels from proficiency, start and settle, the catch-up after time away, the
// speed-ups and the pay with its bonuses.
#include "JobsFixture.h"

namespace jobstest {
namespace {

using WorkingDataTest = JobsTest;

TEST_F(WorkingDataTest, LevelsWalkTheCumulativeProficiencyOfTheLevelRows) {
    Boot();  // job 1: levels 1 to 5 pass at 10, 30, 60, 100, 150
    int grids = 0;
    ListenerManager::Add(GEventType::RefreshWorkGrid, {{this, "grid"}, [&](const EventArgs&) { ++grids; }});
    EXPECT_EQ(WorkingDataProxy::GetWorkLevel(1), 1);  // no entry yet: one is made with 0
    EXPECT_EQ(grids, 1);
    EXPECT_EQ(Data().workingData.workLevelExpIndex, (std::vector<int>{1}));
    const std::vector<std::pair<int, int>> walk = {{0, 1},  {9, 1},  {10, 2},  {29, 2},  {30, 3},
                                                   {59, 3}, {60, 4}, {100, 5}, {150, 5}, {100000, 5}};
    for (auto [exp, level] : walk) {
        Data().workingData.WorkLevelExpValue[0] = exp;
        EXPECT_EQ(WorkingDataProxy::GetWorkLevel(1), level) << "proficiency " << exp;
    }
    EXPECT_EQ(WorkingDataProxy::GetLevelMaxExp(1, 2), 30);
    EXPECT_EQ(WorkingDataProxy::GetLevelMaxExp(1, 9), 0);  // no such row
}

// The level task counts a change of that job's own level, not a difference from the level
// computed last for whichever job.
TEST_F(WorkingDataTest, TheLevelTaskCountsOnlyAChangeOfThatJobsLevel) {
    Boot();
    WorkingDataProxy::AddWorkLevelExp(1, 0);
    WorkingDataProxy::AddWorkLevelExp(2, 0);
    WorkingDataProxy::AddWorkLevelExp(1, 30);  // job 1: 1 -> 3
    EXPECT_EQ(TaskCount(20), 1);
    WorkingDataProxy::AddWorkLevelExp(2, 2);  // job 2 stays at 1
    WorkingDataProxy::AddWorkLevelExp(1, 2);  // job 1 stays at 3
    EXPECT_EQ(TaskCount(20), 1);
    WorkingDataProxy::AddWorkLevelExp(2, 8);  // job 2: 1 -> 2
    EXPECT_EQ(TaskCount(20), 2);
    EXPECT_EQ(Data().workLevel, 2);
    WorkingDataProxy::AddWorkLevelExp(1, -1000);  // never below 0
    EXPECT_EQ(WorkingDataProxy::GetWorkLevelExp(1), 0);
}

TEST_F(WorkingDataTest, ARunStartsOnceAndSettlesOnceOnCompletionOrGiveUp) {
    Boot();
    StartJob(1);  // 60 s, mood 2, spirit 3, +2 proficiency
    EXPECT_TRUE(PlayerPrefsManager::needSave);
    EXPECT_FALSE(WorkingDataProxy::StartWorking(WorkNodeProxy::MakeCard(*CfgManager::GetCfg<WorkCfg>(2))));
    EXPECT_EQ(Data().workingData.WorkNodeData->Id, 1);
    EXPECT_FLOAT_EQ(Data().workingData.TimeLeft, 60);
    EXPECT_EQ(Att(AttType::Mood), 100);  // costs are taken at the settle

    WorkingDataProxy::Settle(true);
    EXPECT_FALSE(WorkingDataProxy::isWorking());
    EXPECT_EQ(WorkingDataProxy::GetWorkLevelExp(1), 2);
    EXPECT_EQ(WorkingDataProxy::GetWorkCount(1), 1);
    EXPECT_EQ(Data().GuideWorkTimes, 1);
    EXPECT_EQ(TaskCount(6), 1);
    EXPECT_EQ(Att(AttType::Mood), 98);
    EXPECT_EQ(Att(AttType::Spirit), 97);
    WorkingDataProxy::Settle(true);  // the popup's second callback after a video
    EXPECT_EQ(WorkingDataProxy::GetWorkCount(1), 1);
    EXPECT_EQ(Att(AttType::Mood), 98);

    StartJob(1);
    WorkingDataProxy::Settle(false);  // given up: costs only
    EXPECT_EQ(WorkingDataProxy::GetWorkLevelExp(1), 2);
    EXPECT_EQ(WorkingDataProxy::GetWorkCount(1), 1);
    EXPECT_EQ(Data().GuideWorkTimes, 1);
    EXPECT_EQ(TaskCount(6), 1);
    EXPECT_EQ(Att(AttType::Mood), 96);

    StartJob(1);
    WorkingDataProxy::StopWoking();  // the tutorial's stop: nothing is paid or taken
    EXPECT_FALSE(WorkingDataProxy::isWorking());
    EXPECT_EQ(Att(AttType::Mood), 96);
}

// A run and its frozen card outlive a restart: the record reads back whole from its JSON.
TEST_F(WorkingDataTest, ARunningJobReadsBackWholeFromTheSave) {
    Boot();
    std::string problem;
    EXPECT_TRUE(UserData::FromValidJson(Data().ToJson(), problem)) << problem;  // idle: no card
    StartJob(1);
    Data().workingData.TimeLeft = 12.5f;
    WorkingDataProxy::AddWorkCount(1, 3);
    std::optional<UserData> back = UserData::FromValidJson(Data().ToJson(), problem);
    ASSERT_TRUE(back) << problem;
    const WorkingData& w = back->workingData;
    ASSERT_TRUE(w.WorkNodeData);
    EXPECT_TRUE(w.IsWorking);
    EXPECT_FLOAT_EQ(w.TimeLeft, 12.5f);
    EXPECT_EQ(w.LastSaveTime, Data().workingData.LastSaveTime);
    EXPECT_EQ(w.WorkCountValue, (std::vector<int>{3}));
    EXPECT_EQ(w.WorkNodeData->RewardList[0].value2, Data().workingData.WorkNodeData->RewardList[0].value2);
    EXPECT_EQ(w.WorkNodeData->ConsumeNode.size(), 2u);
    EXPECT_EQ(w.WorkNodeData->WorkName, "发传单");
}

// Every count of a run (the travel tick, its restart, the window's opening, the focus read's answer)
// takes the seconds since the run's stamp, so the time left is always the length less the clock's
// seconds since the start, counted once: no figure here is held at 0, so a second counted twice
// shows.
TEST_F(WorkingDataTest, TimeAwayCountsOnceOverAFocusLossAndRegain) {
    Boot();
    ListenerManager::Trigger(GEventType::FeatureTicksStart);
    StartJob(2);  // 300 s
    Tick(10);
    EXPECT_FLOAT_EQ(Data().workingData.TimeLeft, 290);
    Away(100);
    EXPECT_FLOAT_EQ(Data().workingData.TimeLeft, 190);
    EXPECT_EQ(Data().workingData.LastSaveTime, TimeHelper::GetNowTimeString());
    WorkingDataProxy::CatchUp();  // the running-job window opens
    ListenerManager::Trigger(GEventType::NetTimeOK);  // the focus read answers
    ListenerManager::Trigger(GEventType::FeatureTicksStart);  // a second start
    for (int i = 0; i < 30; ++i) TravelTick::Tick();  // ticks asked within the same second
    EXPECT_FLOAT_EQ(Data().workingData.TimeLeft, 190);

    // A reading 30 s early, 10 s of play, then the right reading: the early clock is behind the
    // stamp and counts nothing; the right one counts the 10 s and the second after, once.
    std::string stamp = Data().workingData.LastSaveTime;
    TimeHelper::netTimeStamp -= 30;
    Tick(10);
    EXPECT_FLOAT_EQ(Data().workingData.TimeLeft, 190);
    EXPECT_EQ(Data().workingData.LastSaveTime, stamp);
    TimeHelper::netTimeStamp += 30;
    Tick();
    EXPECT_FLOAT_EQ(Data().workingData.TimeLeft, 179);
    Away(100);
    EXPECT_FLOAT_EQ(Data().workingData.TimeLeft, 79);
    Away(1000);  // longer than the time left: 0, never below
    EXPECT_FLOAT_EQ(Data().workingData.TimeLeft, 0);
    EXPECT_TRUE(WorkingDataProxy::isWorking());  // still under way until the window pays it
    EXPECT_FALSE(WorkingDataProxy::StartWorking(WorkNodeProxy::MakeCard(*CfgManager::GetCfg<WorkCfg>(1))));

    WorkingDataProxy::Settle(true);
    Data().workingData.TimeLeft = 50;  // a run not under way is not caught up
    Away(20);
    EXPECT_FLOAT_EQ(Data().workingData.TimeLeft, 50);
}

TEST_F(WorkingDataTest, TheWindowsTimeTextAndRingFollowTheTimeLeft) {
    Boot();
    EXPECT_FLOAT_EQ(WorkingDataProxy::TimeLeftFill(), 0);  // idle
    StartJob(1);  // 60 s
    const std::vector<std::pair<float, std::string>> texts = {
        {3601, "01:00:01"}, {3600, "60:00"}, {59.9f, "00:59"}, {0, "00:00"}, {-3, "00:00"}};
    for (const auto& [left, text] : texts) {
        Data().workingData.TimeLeft = left;
        EXPECT_EQ(WorkingDataProxy::TimeLeftText(), text) << left;
    }
    Data().workingData.TimeLeft = 15;
    EXPECT_FLOAT_EQ(WorkingDataProxy::TimeLeftFill(), 0.25f);
    Data().workingData.WorkNodeData->UseTime = 0;  // a use time of 0 divides nothing
    EXPECT_FLOAT_EQ(WorkingDataProxy::TimeLeftFill(), 0);
}

TEST_F(WorkingDataTest, SpeedUpsCutAtMostTheTimeLeftAndCountWhatTheyCut) {
    Boot();
    StartJob(1);
    Data().secretaryData.ADCount = 6;  // skill 2 unlocked
    SecretaryProxy::Hire();
    Data().workingData.TimeLeft = 75;
    EXPECT_FLOAT_EQ(WorkingDataProxy::TapSpeedUp(), 60);  // DisorderlyCfg row 1 value 1
    EXPECT_FLOAT_EQ(Data().workingData.TimeLeft, 15);
    EXPECT_FLOAT_EQ(WorkingDataProxy::TapSpeedUp(), 15);
    EXPECT_FLOAT_EQ(Data().workingData.TimeLeft, 0);
    EXPECT_FLOAT_EQ(WorkingDataProxy::TapSpeedUp(), 0);
    EXPECT_FLOAT_EQ(Data().secretaryData.curWorkingSubTime, 75);
    EXPECT_FLOAT_EQ(Data().secretaryData.workingSubTime, 75);
}

// pay = trunc(T + T x (mood + ability + secretary)): a give-up at half time of a 100 pay with
// +20% pays 60; the popup grants it through drop row (1, 1) and settles the run as it opens.
TEST_F(WorkingDataTest, ThePayOfARunIsItsEarnedShareRaisedByTheBonuses) {
    std::string drops = Shipped("Drop.txt") + "99990101^999901^1^1^1^100^1^0\n";
    Boot({{"Drop.txt", drops}, {"WorkLevel.txt", "101^1^1^60^999901^10^2^3^2^60^7200^5\n"}});
    Data().secretaryData.ADCount = 12;
    SecretaryProxy::Hire();  // +20%
    RoleProxy::SetAtt(AttType::Mood, 40);  // a band of 0%
    EXPECT_EQ(WorkingDataProxy::GetBonusPercent(), 20);
    StartJob(1);
    Data().workingData.TimeLeft = 30;
    EXPECT_FLOAT_EQ(WorkingDataProxy::RefreshTakeReward(), 50);
    EXPECT_EQ(WorkingDataProxy::PayWithBonus(50), 60);
    EXPECT_EQ(WorkingDataProxy::SecretaryShare(50), 10);

    double money = Data().money;
    bool closed = false;
    WorkingDataProxy::OfferPay(false, [&] { closed = true; });
    const RewardData* d = sink.LastReward();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isBusiness);
    EXPECT_EQ(d->rewardId, (std::vector<int>{1}));
    EXPECT_EQ(d->rewardNum, (std::vector<int>{60}));
    EXPECT_EQ(d->rewardDesc, "已完成工作:发传单");
    EXPECT_EQ(d->rewardTime, "工作时间：00:00:30");
    EXPECT_EQ(d->ad_type, "打工奖励");
    EXPECT_EQ(d->videoMultiple, 2);
    EXPECT_EQ(Data().secretaryData.workingMultiplyNum, 10);
    RewardSession popup(*d);
    popup.Open();
    popup.VideoWatched();  // the video pays once more and calls back again: the run settled once
    EXPECT_EQ(Data().money, money + 120);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(WorkingDataProxy::isWorking());
    EXPECT_EQ(WorkingDataProxy::GetWorkCount(1), 0);  // given up
    EXPECT_EQ(Att(AttType::Mood), 38);

    // A penalty band lowers the pay; the pay is never negative.
    RoleProxy::SetAtt(AttType::Mood, 10);  // -20%
    EXPECT_EQ(WorkingDataProxy::GetBonusPercent(), 0);
    EXPECT_EQ(WorkingDataProxy::PayWithBonus(33), 33);
    Data().secretaryData.isOpen = false;
    EXPECT_EQ(WorkingDataProxy::PayWithBonus(33), 26);  // trunc(33 - 6.6)
    EXPECT_EQ(WorkingDataProxy::BonusOf(33), -6);
    EXPECT_EQ(WorkingDataProxy::PayWithBonus(-5), 0);
    EXPECT_FLOAT_EQ(WorkingDataProxy::GetRewardDifferenceValue(100, 5, 0), 100);  // a use time of 0
}

TEST_F(WorkingDataTest, BandsHoldTheirBoundsAndTheEarlierRowWins) {
    Boot({{"Addition.txt", "1^1^7^0^19^1^-20^0^1\n2^1^7^20^59^1^0^0^0\n3^1^7^50^100^1^10^0^0\n"
                           "4^1^1^0^49^1^5^0^0\n"}});
    const std::vector<std::tuple<int, int, int, bool>> moods = {
        // mood, percent, near range, low-mood warning
        {0, -20, 19, true}, {19, -20, 19, true}, {20, 0, 59, false}, {55, 0, 59, false}, {60, 10, 50, false},
        {100, 10, 50, false}, {101, 0, 0, false}};
    for (auto [mood, percent, near, warn] : moods) {
        RoleProxy::SetAtt(AttType::Mood, mood);
        EXPECT_EQ(WorkingDataProxy::GetMoodPercent(), percent) << mood;
        EXPECT_EQ(WorkingDataProxy::GetMoodNearRange(), near) << mood;
        EXPECT_EQ(WorkingDataProxy::GetNeedMoodPopWindow(), warn) << mood;
    }
    EXPECT_EQ(WorkingDataProxy::GetWorkAbilityPercent(), 5);
    EXPECT_EQ(WorkingDataProxy::GetWorkAbilityNearRange(), 0);
}

}  // namespace
}  // namespace jobstest
