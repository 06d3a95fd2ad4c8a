// The promote model: unlock index, start and refusal, the countdown and its catch-up over restarts
// and clock reads, the speed-up budget and the secretary's share, the bonus bands and the end reward.
#include "PromoteFixture.h"

#include "core/save/records/JobRecords.h"
#include "jobs/SecretaryProxy.h"
#include "state/LockEnum.h"
#include "state/StateHooks.h"

namespace jobs_test {
namespace {

using PromoteTest = JobsTest;

// Course 1: 30 s, costs 10 spirit, pays 10 maximum mood; a full mood (100) lies in the +20 % band.
constexpr int kCourse = 1;

TEST_F(PromoteTest, UnlockIndexNamesTheLastOpenCourse) {
    EXPECT_EQ(UpgradeProxy::GetUnlockIndex(), 1) << "courses 1 and 2 are open, course 3 waits for floor 2";
    HouseProxy::UnlockFloor(2, false);
    RoleProxy::AddAtt(AttType::AttWork, 1);  // every attribute change recomputes the index
    EXPECT_EQ(UpgradeProxy::GetUnlockIndex(), 2);
    HouseProxy::UnlockFloor(4, false);  // a gap at floor 3: the last open course counts
    UpgradeProxy::RefreshUnlockData();
    EXPECT_EQ(UpgradeProxy::GetUnlockIndex(), 4);
}

TEST_F(PromoteTest, AStartPaysOnceAndASecondStartIsRefused) {
    UpgradeProxy::BeginUpgrade(kCourse);
    ASSERT_TRUE(UpgradeProxy::IsUpgrading());
    EXPECT_EQ(Att(AttType::Spirit), 90);
    EXPECT_EQ(Info().upgradingRemainTime, 30);
    EXPECT_EQ(Info().startUpdateTime, kNow);
    EXPECT_TRUE(PlayerPrefsManager::needSave);

    UpgradeProxy::BeginUpgrade(2);  // would cost 10 mood and replace the first
    EXPECT_EQ(Info().nowUpgradeId, kCourse);
    EXPECT_EQ(Att(AttType::Mood), 100);
    ASSERT_EQ(sink.toasts.size(), 1u);
    EXPECT_EQ(sink.toasts[0], CfgManager::GetLanguage(8700001));
    EXPECT_FALSE(UpgradeProxy::StartUpdating(2, 5));

    UpgradeProxy::GiveUp();  // no refund; the seconds run down, and a new course may start
    EXPECT_EQ(Att(AttType::Spirit), 90);
    UpgradeProxy::BeginUpgrade(2);
    EXPECT_EQ(Info().nowUpgradeId, 2);
}

TEST_F(PromoteTest, AShortCostOpensTheGetMorePopupAndStartsNothing) {
    RoleProxy::SetAtt(AttType::Spirit, 5);
    UpgradeProxy::BeginUpgrade(kCourse);
    EXPECT_FALSE(UpgradeProxy::IsUpgrading());
    ASSERT_FALSE(sink.views.empty());
    EXPECT_EQ(sink.views.back().type, "CommonJumpView");
    EXPECT_EQ(Att(AttType::Spirit), 5);
}

// Under tutorial step 44200 a press starts at once, without the cost test: what is held is taken.
TEST_F(PromoteTest, TheTutorialStartSkipsTheCostTest) {
    StateHooks::guideViewExists = [] { return true; };
    StateHooks::guideCurStep = [] { return UpgradeProxy::kGuideFreeStartStep; };
    RoleProxy::SetAtt(AttType::Spirit, 5);
    UpgradeProxy::BeginUpgrade(kCourse);
    EXPECT_TRUE(UpgradeProxy::IsUpgrading());
    EXPECT_EQ(Att(AttType::Spirit), 0);
    EXPECT_TRUE(sink.views.empty()) << "no get-more popup";
}

TEST_F(PromoteTest, TheCountdownStopsOneTickAfterZero) {
    ASSERT_TRUE(UpgradeProxy::StartUpdating(kCourse, 1));
    Tick();
    EXPECT_EQ(Info().upgradingRemainTime, 0);
    EXPECT_TRUE(UpgradeProxy::IsUpgradingOver());
    EXPECT_FALSE(UpgradeProxy::IsUpgradeOver());
    Tick();
    EXPECT_TRUE(UpgradeProxy::IsUpgradeOver());
    EXPECT_EQ(Info().upgradingRemainTime, 0);
}

TEST_F(PromoteTest, SpeedUpBudgetRefillsWhileRunningAndNeverLeavesItsRange) {
    UpgradeProxy::InitTime();  // a save that never started fills the budget
    const int max = UpgradeProxy::GetMaxSpeedUpTime(), press = UpgradeProxy::GetPerSpeedUpConsume();
    EXPECT_EQ(UpgradeProxy::GetSpeedUpTime(), max);
    ASSERT_TRUE(UpgradeProxy::StartUpdating(kCourse, 10'000));
    Tick(UpgradeProxy::GetResumeSpeedUpTime());
    EXPECT_EQ(UpgradeProxy::GetSpeedUpTime(), max) << "capped at the maximum";
    UpgradeProxy::RedeceSpeedUpTime(-1);
    EXPECT_EQ(UpgradeProxy::GetSpeedUpTime(), max - press);
    EXPECT_EQ(Info().upgradingRemainTime, 10'000 - UpgradeProxy::GetResumeSpeedUpTime() - press);
    Tick(UpgradeProxy::GetResumeSpeedUpTime());
    EXPECT_EQ(UpgradeProxy::GetSpeedUpTime(), max - press + 1);
    for (int i = 0; i < max; ++i) UpgradeProxy::RedeceSpeedUpTime(-1);  // no limit on presses
    EXPECT_EQ(UpgradeProxy::GetSpeedUpTime(), 0);
}

// A press with 5 s left: the time stops at 0 and the hired secretary's promote counters take the
// press's full seconds; its end line is posted once.
TEST_F(PromoteTest, APressPastTheEndGivesTheSecretaryTheFullSeconds) {
    SecretaryData& sec = SecretaryProxy::Data();
    sec.ADCount = 100;
    sec.isOpen = true;
    sec.timeLeft = 3600;
    std::vector<std::string> lines;
    ListenerManager::Add(GEventType::SecretaryTalk, {{this, "talk"}, [&lines](const EventArgs& a) {
                                                         lines.push_back(std::any_cast<std::string>(a.at(0)));
                                                     }});
    ASSERT_TRUE(UpgradeProxy::StartUpdating(kCourse, 5));
    UpgradeProxy::RedeceSpeedUpTime(-1);
    EXPECT_EQ(Info().upgradingRemainTime, 0);
    EXPECT_EQ(sec.curUpgradeSubTime, static_cast<float>(UpgradeProxy::GetPerSpeedUpConsume()));
    EXPECT_EQ(lines.size(), 1u);
    UpgradeProxy::RedeceSpeedUpTime(-1);
    EXPECT_EQ(lines.size(), 1u) << "announced once per promote";

    // The secretary's pulse cuts through the model whatever window is shown; with no promote running
    // it drains the budget, leaves the time at 0 and counts nothing for the secretary.
    UpgradeProxy::GiveUp();
    UpgradeProxy::SetSpeedUpTime();
    int before = UpgradeProxy::GetSpeedUpTime();
    float counted = sec.curUpgradeSubTime;
    ListenerManager::Trigger(GEventType::SecretaryUpgradeSpeedUp);
    EXPECT_EQ(UpgradeProxy::GetSpeedUpTime(), before - SecretaryProxy::GetUpgradeSpeedupSubTime());
    EXPECT_EQ(Info().upgradingRemainTime, 0);
    EXPECT_EQ(sec.curUpgradeSubTime, counted);
}

TEST_F(PromoteTest, BandsAndEndAmounts) {
    struct Case {
        int mood, per;
    } cases[] = {{100, 20}, {10, -20}, {50, 0}, {20000, 20}};
    for (const Case& c : cases) {
        RoleProxy::SetAtt(AttType::Mood, c.mood);
        const AdditionCfg* band = UpgradeProxy::RefreshNowPer();
        ASSERT_NE(band, nullptr) << c.mood;
        EXPECT_EQ(UpgradeProxy::GetNowPer(), c.per) << c.mood;
    }
    UpgradeProxy::SetNowPer(50);
    EXPECT_EQ(UpgradeProxy::EndAmount(7), 10);  // 10.5 floored
    UpgradeProxy::SetNowPer(-20);
    EXPECT_EQ(UpgradeProxy::EndAmount(7), 5);
    EXPECT_EQ(UpgradeProxy::GetAttName(3), "心情值上限");
    EXPECT_EQ(UpgradeProxy::GetAttName(20), "");
}

// The save is stored mid-promote and the game starts 15 s later: the 10 s counted and the 15 s away
// come off once; a focus regain reads the clock again without taking anything more. The end pays once.
TEST_F(PromoteTest, APromoteOverARestartEndsOnTimeAndPaysOnce) {
    UpgradeProxy::BeginUpgrade(kCourse);
    Tick(10);
    Restart(TimeHelper::netTimeStamp + 15);
    UpgradeProxy::InitTime();
    EXPECT_EQ(Info().upgradingRemainTime, 5);
    UpgradeProxy::InitTime();  // focus regain, clock unchanged
    Tick(2);
    UpgradeProxy::InitTime();
    EXPECT_EQ(Info().upgradingRemainTime, 3) << "no clock read ends it early";
    EXPECT_FALSE(UpgradeProxy::RefreshEndUI());
    Tick(3);

    UpgradeProxy::RefreshNowPer();  // the tab shows: mood 100, +20 %
    int mood = Att(AttType::AttMood);
    ASSERT_TRUE(UpgradeProxy::RefreshEndUI());
    EXPECT_FALSE(UpgradeProxy::RefreshEndUI());
    EXPECT_FALSE(UpgradeProxy::IsUpgrading());
    std::vector<RewardData> rewards = sink.Rewards();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].rewardNum, std::vector<int>{12});
    EXPECT_EQ(rewards[0].rewardTitle, "提升收益");
    EXPECT_EQ(rewards[0].ad_type, "提升奖励");
    RewardSession session(rewards[0]);
    session.Open();
    EXPECT_EQ(Att(AttType::AttMood), mood + 12);
}

// A save from before the stamp existed catches up from the start: never more than the time since.
TEST_F(PromoteTest, ASaveWithoutTheCountStampCatchesUpFromTheStart) {
    ASSERT_TRUE(UpgradeProxy::StartUpdating(kCourse, 100));
    Tick(10);
    Info().lastCountTime = 0;
    Restart(kNow + 40);
    UpgradeProxy::InitTime();
    EXPECT_EQ(Info().upgradingRemainTime, 60);
}

}  // namespace
}  // namespace jobs_test
