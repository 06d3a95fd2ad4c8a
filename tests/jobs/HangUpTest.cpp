// Idle job income: records made at the travel tick's first start, whole intervals paid from the
// stamps, the cap, the card's collect and the secretary's automatic collect.
#include "JobsFixture.h"

namespace jobstest {
namespace {

class HangUpTest : public JobsTest {
protected:
    void SetUp() override {
        JobsTest::SetUp();
        Boot();
        ListenerManager::Trigger(GEventType::FeatureTicksStart);  // the records are made
    }
    static WorkHangUpData& Job1() { return *WorkNodeProxy::GetHangUpData(1); }  // 5 a minute, 2 h cap
};

TEST_F(HangUpTest, RecordsAreMadeOncePerJobWithTheirLockAndCap) {
    ASSERT_EQ(Data().workHangUpData.size(), CfgManager::GetCfgList<WorkCfg>().size());
    EXPECT_TRUE(Job1().isUnlock);
    EXPECT_FLOAT_EQ(Job1().maxTime, 7200);
    EXPECT_EQ(Job1().maxReward, 600);
    EXPECT_FALSE(WorkNodeProxy::GetHangUpData(2)->isUnlock);  // work ability 5 first
    EXPECT_TRUE(WorkingDataProxy::IsWorkUnlock(1));
    EXPECT_FALSE(WorkingDataProxy::IsWorkUnlock(99));
    Job1().lastGetRewardTime = "yesterday";  // a stamp that is no time: accrual starts from now
    Tick();
    EXPECT_EQ(Job1().lastGetRewardTime, TimeHelper::GetNowTimeString());
    EXPECT_EQ(Job1().reward, 0);
    Job1().reward = 7;
    Away(0);  // a second start keeps the records
    EXPECT_EQ(Job1().reward, 7);
    EXPECT_EQ(Data().workHangUpData.size(), CfgManager::GetCfgList<WorkCfg>().size());
}

TEST_F(HangUpTest, WholeIntervalsArePaidFromTheStampAndTheRestWaits) {
    Tick(59);
    EXPECT_EQ(Job1().reward, 0);
    Tick();
    EXPECT_EQ(Job1().reward, 5);
    EXPECT_EQ(Job1().lastGetRewardTime, TimeHelper::GetNowTimeString());
    EXPECT_FLOAT_EQ(Job1().timing, 60);

    Away(629);  // ten minutes and a half: ten sections at the first tick, the rest is dropped
    Tick();
    EXPECT_EQ(Job1().reward, 55);
    EXPECT_FLOAT_EQ(Job1().timing, 690);
    Tick(59);
    EXPECT_EQ(Job1().reward, 55);
    Tick();
    EXPECT_EQ(Job1().reward, 60);

    TimeHelper::netTimeStamp -= 3600;  // a clock gone back earns nothing and moves no stamp back
    std::string stamp = Job1().lastGetRewardTime;
    Tick(5);
    EXPECT_EQ(Job1().reward, 60);
    EXPECT_EQ(Job1().lastGetRewardTime, stamp);
}

TEST_F(HangUpTest, TheCapHoldsTheMaximumAndACollectStartsAccrualAfresh) {
    Tick(60);
    Away(10 * 3600);  // far beyond the two-hour cap
    Tick();
    EXPECT_EQ(Job1().reward, 600);
    EXPECT_TRUE(Job1().isStopGetReward);
    EXPECT_FLOAT_EQ(WorkNodeProxy::HangUpFill(1), 1);
    Away(3600);
    Tick();
    EXPECT_EQ(Job1().reward, 600);  // time after the cap earns nothing

    double money = Data().money;
    EXPECT_EQ(WorkNodeProxy::GetHangUpReward(1), 600);
    EXPECT_EQ(Data().money, money + 600);
    EXPECT_EQ(sink.LastReward()->rewardDesc, "获得放置奖励:600");
    EXPECT_EQ(sink.LastReward()->rewardNum, (std::vector<int>{600}));
    EXPECT_EQ(Job1().reward, 0);
    EXPECT_FLOAT_EQ(Job1().timing, 0);
    Tick();  // still marked capped while the time between the cap and the collect is dropped
    EXPECT_EQ(Job1().reward, 0);
    EXPECT_FALSE(Job1().isStopGetReward);
    Tick(60);  // a minute from the collect's first tick
    EXPECT_EQ(Job1().reward, 5);

    EXPECT_EQ(WorkNodeProxy::GetHangUpReward(2), 0);  // nothing there: a toast only
    EXPECT_EQ(sink.toasts, (std::vector<std::string>{"当前无奖励，请耐心等待"}));
}

TEST_F(HangUpTest, AJobThatUnlocksStartsFromNothingInThatTick) {
    Away(3600);
    RoleProxy::SetAtt(AttType::AttWork, 5);
    Tick();
    WorkHangUpData& rec = *WorkNodeProxy::GetHangUpData(2);
    EXPECT_TRUE(rec.isUnlock);
    EXPECT_EQ(rec.reward, 0);
    Tick(60);
    EXPECT_EQ(rec.reward, 10);
}

TEST_F(HangUpTest, AnIntervalOfZeroPaysNothingAndCapsAtZero) {
    TearDown();
    JobsTest::SetUp();
    Boot({{"Work.txt", "1^1^8600001^w^w^0^2^10^1\n"}, {"WorkLevel.txt", "101^1^1^60^86011^10^2^3^2^0^600^5\n"}});
    ListenerManager::Trigger(GEventType::FeatureTicksStart);
    EXPECT_EQ(Job1().maxReward, 0);
    EXPECT_FLOAT_EQ(WorkNodeProxy::HangUpFill(1), 0);  // a cap of 0 divides nothing
    Tick(120);
    Away(3600);
    Tick();
    EXPECT_EQ(Job1().reward, 0);
}

// The secretary's first skill collects every job's income on its period, but not while a run is
// under way; its timer restarts either way. The card's collect works during a run.
TEST_F(HangUpTest, TheAutomaticCollectWaitsForTheRunToEnd) {
    Data().secretaryData.ADCount = 3;
    SecretaryProxy::Hire();  // collects every 60 s
    std::vector<std::string> talk;
    ListenerManager::Add(GEventType::SecretaryTalk,
                         {{this, "talk"}, [&](const EventArgs& a) { talk.push_back(EventArg<std::string>(a, 0)); }});
    Tick(59);
    StartJob(2);
    Job1().reward = 40;
    double money = Data().money;
    Tick();
    EXPECT_EQ(Job1().reward, 40 + 5);  // not collected while working
    EXPECT_FLOAT_EQ(Data().secretaryData.getHangupRewardTimeLeft, 60);
    EXPECT_EQ(WorkNodeProxy::GetHangUpReward(1), 45);
    EXPECT_EQ(Data().money, money + 45);

    WorkingDataProxy::StopWoking();
    Job1().reward = 30;
    Tick(60);
    EXPECT_EQ(Job1().reward, 0);
    EXPECT_EQ(Data().money, money + 45 + 35);
    EXPECT_EQ(Data().secretaryData.takeHangupReward, 35);
    ASSERT_FALSE(talk.empty());
    EXPECT_EQ(talk.back(), "挂机收益我帮你收好啦，一共35金币！");  // the work page is not on top

    JobsHooks::workViewOnTop = [] { return true; };
    Job1().reward = 12;
    sink.views.clear();
    Tick(60);
    ASSERT_NE(sink.LastReward(), nullptr);
    EXPECT_EQ(sink.LastReward()->rewardNum, (std::vector<int>{17}));
    EXPECT_FALSE(sink.LastReward()->isBusiness);  // shows what was already added
}

}  // namespace
}  // namespace jobstest
