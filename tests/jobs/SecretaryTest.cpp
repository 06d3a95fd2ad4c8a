// The secretary: hire and re-hire, the hire time that runs only with the travel tick, the skill
// pulses, the skills unlocked by the videos watched, and its talk lines.
#include "JobsFixture.h"

namespace jobstest {
namespace {

class SecretaryTest : public JobsTest {
protected:
    void SetUp() override {
        JobsTest::SetUp();
        Boot();
        ListenerManager::Add(GEventType::SecretaryTalk,
                             {{this, "talk"}, [this](const EventArgs& a) { talk.push_back(EventArg<std::string>(a, 0)); }});
        JobsHooks::appendTalkLine = [this](const std::string& line) {
            box.push_back(line);
            return true;
        };
        ListenerManager::Trigger(GEventType::FeatureTicksStart);
    }
    static SecretaryData& Sec() { return Data().secretaryData; }
    std::vector<std::string> talk, box;
};

TEST_F(SecretaryTest, AHireStartsAfreshAReHireAddsTimeAndKeepsTheCounters) {
    EXPECT_EQ(box, (std::vector<std::string>{"等待工作安排"}));  // never hired
    PlayerPrefsManager::needSave = false;
    SecretaryProxy::Hire();
    EXPECT_TRUE(PlayerPrefsManager::needSave);
    EXPECT_TRUE(Sec().isOpen);
    EXPECT_FALSE(Sec().isFirstGame);
    EXPECT_FLOAT_EQ(Sec().timeLeft, 1800);
    EXPECT_FLOAT_EQ(Sec().getHangupRewardTimeLeft, 60);
    SecretaryProxy::AddWokingSubTime(12);
    SecretaryProxy::AddHangupReward(40);
    Sec().timeLeft = 100;
    SecretaryProxy::Hire();
    EXPECT_FLOAT_EQ(Sec().timeLeft, 1900);
    EXPECT_FLOAT_EQ(Sec().workingSubTime, 12);
    EXPECT_EQ(Sec().takeHangupReward, 40);

    Tick(1900);  // the hire runs out on time, with its line
    EXPECT_FALSE(Sec().isOpen);
    EXPECT_FLOAT_EQ(Sec().timeLeft, 0);
    EXPECT_EQ(talk, (std::vector<std::string>{"工作圆满结束!等待新工作中……"}));
    PlayerPrefsManager::needSave = false;
    SecretaryProxy::HireWithVideo();  // a hire after the last one ran out resets the counters
    EXPECT_TRUE(Sec().isOpen);
    EXPECT_TRUE(PlayerPrefsManager::needSave);
    EXPECT_FLOAT_EQ(Sec().workingSubTime, 0);
    EXPECT_EQ(Sec().takeHangupReward, 0);
}

TEST_F(SecretaryTest, NoHireTimeIsLostWhileTheGameIsAway) {
    SecretaryProxy::Hire();
    Tick(10);
    EXPECT_FLOAT_EQ(Sec().timeLeft, 1790);
    Away(3600);
    EXPECT_FLOAT_EQ(Sec().timeLeft, 1790);
    EXPECT_EQ(box.back(), "努力工作中……");
    // The focus read answers later with a clock an hour on: the correction is not taken either.
    ListenerManager::Trigger(GEventType::FeatureTicksStop);
    ListenerManager::Trigger(GEventType::FeatureTicksStart);
    TimeHelper::netTimeStamp += 3600;
    ListenerManager::Trigger(GEventType::NetTimeOK);
    Tick();
    EXPECT_FLOAT_EQ(Sec().timeLeft, 1789);
    TimeHelper::netTimeStamp -= 7200;  // a clock gone back gives the hire nothing
    Tick();
    EXPECT_FLOAT_EQ(Sec().timeLeft, 1789);
}

TEST_F(SecretaryTest, SkillsUnlockByTheVideosWatchedAndWorkOnlyWhileHired) {
    const std::vector<std::pair<int, std::vector<bool>>> counts = {
        {0, {false, false, false, false}}, {3, {true, false, false, false}}, {6, {true, true, false, false}},
        {9, {true, true, true, false}},    {12, {true, true, true, true}}};
    for (const auto& [videos, unlocked] : counts) {
        Sec().ADCount = videos;
        for (int t = 1; t <= 4; ++t) {
            auto type = static_cast<SecretaryType>(t);
            EXPECT_EQ(SecretaryProxy::CheckUnlock(type), unlocked[t - 1]) << videos << " videos, skill " << t;
            EXPECT_FALSE(SecretaryProxy::CheckUnlockAndTakeEffect(type));  // not hired
        }
    }
    EXPECT_EQ(SecretaryProxy::GetLimitCount(2), 6);
    EXPECT_EQ(SecretaryProxy::GetLimitCount(0), 0);
    SecretaryProxy::Hire();
    EXPECT_TRUE(SecretaryProxy::CheckUnlockAndTakeEffect(SecretaryType::IncreaseWorkingIncome));
    EXPECT_EQ(WorkingDataProxy::GetSecretaryPercent(), 20);
    EXPECT_EQ(SecretaryProxy::GetInfo(SecretaryType::IncreaseWorkingIncome), "受聘的30分钟内，打工收入提高20%");
    EXPECT_EQ(SecretaryProxy::GetInfo(SecretaryType::AutomaticWorkPlacingRewards),
              "受聘的30分钟内，每分钟自动收取所有工作的挂机收益");
}

// The job pulse cuts the running job once a second and counts the seconds it actually cut; the
// end line is posted once per run.
TEST_F(SecretaryTest, PulsesCutTheRunningJobAndTheEndLineIsPostedOnce) {
    int jobPulses = 0, promotePulses = 0;
    ListenerManager::Add(GEventType::SecretaryWorkSpeedUp, {{this, "w"}, [&](const EventArgs&) { ++jobPulses; }});
    ListenerManager::Add(GEventType::SecretaryUpgradeSpeedUp,
                         {{this, "u"}, [&](const EventArgs&) { ++promotePulses; }});
    Sec().ADCount = 6;  // skills 1 and 2
    SecretaryProxy::Hire();
    Tick(3);  // no run: pulses, nothing to cut
    EXPECT_EQ(jobPulses, 3);
    EXPECT_EQ(promotePulses, 0);
    EXPECT_FLOAT_EQ(Sec().workingSubTime, 0);

    StartJob(1);  // 60 s
    EXPECT_FLOAT_EQ(Sec().curWorkingSubTime, 0);
    Data().workingData.TimeLeft = 14;
    Tick();  // 1 s off by the tick, then a 10 s pulse
    EXPECT_FLOAT_EQ(Data().workingData.TimeLeft, 3);
    Tick();  // 1 s, then the pulse cuts the 2 s left, not 10
    EXPECT_FLOAT_EQ(Data().workingData.TimeLeft, 0);
    EXPECT_FLOAT_EQ(Sec().curWorkingSubTime, 12);
    EXPECT_FLOAT_EQ(Sec().workingSubTime, 12);
    talk.clear();
    Tick(3);
    EXPECT_EQ(talk, (std::vector<std::string>{"这次打工我帮你省下了12秒！"}));
    WorkingDataProxy::Finish();
    WorkingDataProxy::OfferPay(true, nullptr);  // the pay popup asks again: no second line
    EXPECT_EQ(talk.size(), 1u);
    EXPECT_FLOAT_EQ(Sec().workingSubTime, 12);
}

TEST_F(SecretaryTest, WithTheIncomeSkillTheEndLineNamesTheExtraPay) {
    Sec().ADCount = 12;
    SecretaryProxy::Hire();
    StartJob(1);
    int pay = WorkingDataProxy::RunReward();
    Tick(7);  // 11 s a tick; the line follows the tick that reached 0
    ASSERT_FALSE(talk.empty());
    EXPECT_EQ(talk.back(), "这次打工我帮你省下了" + std::to_string(static_cast<int>(Sec().curWorkingSubTime)) +
                               "秒，还多赚了" + std::to_string(pay * 20 / 100) + "金币！");
}

}  // namespace
}  // namespace jobstest
