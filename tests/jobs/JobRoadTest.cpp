// A job from start to pay on a new save, with the shipped tables and the game's two ticks on the
// timer service, then ten minutes away (the device clock, with no frames) and the idle income
// collected on return. Every amount is worked out by hand below.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include "boot/GameReset.h"
#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/TravelTick.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "jobs/JobsFeature.h"
#include "jobs/WorkNodeProxy.h"
#include "jobs/WorkingDataProxy.h"
#include "state/AttType.h"
#include "state/CommonProxy.h"
#include "state/RoleProxy.h"
#include "state/StateFeature.h"
#include "ui/frame/MainCanvas.h"
#include "ui/frame/ViewManager.h"

namespace {

// The time page answers with the real time: the device clock (where the time away goes) plus the
// time played in frames.
std::string HttpDate(int64_t utc) {
    std::time_t t = static_cast<std::time_t>(utc);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return buf;
}

class JobRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Reset();
        ASSERT_TRUE(CfgManager::LoadFromRoot(HM_ASSETS_DIR));
        driver = std::make_unique<engine::Driver>(engine::RenderBackend::None);
        ASSERT_TRUE(driver->ok());
        engine::Random::InitState(11);
        engine::KeyValueStore::SetDefault(engine::KeyValueStore::Open(":memory:"));
        TimeHelper::SetTimePage("http://127.0.0.1/time");
        TimeHelper::SetTransport(
            [this](const std::string&, int, std::function<void(TimeReply)> done) {
                TimeReply r;
                r.ok = true;
                r.headers = {{"Date", HttpDate(driver->clock().NowUtcSeconds() + static_cast<int64_t>(played))}};
                done(r);
            },
            [] { return true; });
        StateFeature::Register();
        JobsFeature::Register();
        MainCanvas::Create();
        driver->Step();
    }
    void TearDown() override {
        driver.reset();
        engine::KeyValueStore::SetDefault(nullptr);
        Reset();
        engine::Log::SetEcho(true);
    }
    static void Reset() {
        engine::Tweens::Reset();
        GameReset::Run();
        engine::Ui::Reset();
    }
    // What the game does on focus: the ticks stop; back with a valid clock, a re-read and a start.
    static void FocusLost() { ListenerManager::Trigger(GEventType::FeatureTicksStop); }
    static void FocusGained() {
        if (TimeHelper::OnFocusGained())
            TimeHelper::AfterRead([] { ListenerManager::Trigger(GEventType::FeatureTicksStart); });
    }
    static UserData& Data() { return PlayerPrefsManager::userData; }
    void Play(double seconds) {
        driver->Advance(seconds, 0.25);
        played += seconds;
    }

    std::unique_ptr<engine::Driver> driver;
    double played = 0;
};

TEST_F(JobRoadTest, AJobPaysWithItsBonusAndTheIdleIncomeOfTenMinutesAwayIsCollected) {
    // The boot on a new save: the models' Inits, the save and game ticks, the first clock read;
    // then the loading window's start starts the travel tick.
    PlayerPrefsManager::Init();
    TimeHelper::GetBeiJingTime(true);
    driver->Step(2);
    ASSERT_TRUE(TimeHelper::IsTimeOK);
    ASSERT_TRUE(PlayerPrefsManager::IsTickRunning());
    ListenerManager::Trigger(GEventType::FeatureTicksStart);
    ASSERT_TRUE(TravelTick::Running());
    const double money0 = Data().money;

    // Job 1 at level 1: 60 s, mood 2, spirit 3, pay drawn from 20 / 30 / 40.
    WorkNodeData card = WorkNodeProxy::MakeCard(*CfgManager::GetCfg<WorkCfg>(1));
    ASSERT_TRUE(WorkNodeProxy::CheckEnoughConsume(card.ConsumeNode, true));
    ASSERT_FALSE(WorkingDataProxy::GetNeedMoodPopWindow());
    ASSERT_TRUE(WorkingDataProxy::StartWorking(card));
    const int pay = WorkingDataProxy::RunReward();
    ASSERT_TRUE(pay == 20 || pay == 30 || pay == 40) << pay;

    // The travel tick counts the clock's seconds since the job's stamp: its first call, at the timer
    // service's next pass, counts none.
    Play(59.5);
    EXPECT_GT(Data().workingData.TimeLeft, 0);
    Play(1);
    ASSERT_FLOAT_EQ(Data().workingData.TimeLeft, 0);
    ASSERT_TRUE(WorkingDataProxy::isWorking());  // under way at 0 until the window pays it

    // The running-job window at time 0: the full pay, then its popup. A new save has mood 100
    // (the +10% band), work ability 0 (0%) and no secretary: 20 pays 22, 30 pays 33, 40 pays 44.
    WorkingDataProxy::Finish();
    EXPECT_FLOAT_EQ(Data().workingData.TakeReward, static_cast<float>(pay));
    WorkingDataProxy::OfferPay(true, [] { ViewManager::CloseView(ViewType::WorkingView); });
    Play(0.5);
    const int paid = pay + pay / 10;
    EXPECT_EQ(Data().money, money0 + paid);
    EXPECT_FALSE(WorkingDataProxy::isWorking());
    EXPECT_EQ(WorkingDataProxy::GetWorkLevelExp(1), 2);
    EXPECT_EQ(RoleProxy::GetAtt(AttType::Mood), 98);
    EXPECT_EQ(RoleProxy::GetAtt(AttType::Spirit), 97);
    ASSERT_TRUE(driver->Tap("#GotBtn"));
    Play(0.5);
    EXPECT_EQ(Data().money, money0 + paid);  // granted once

    // The travel tick's records were stamped at its start: one minute of job 1 earned 5.
    EXPECT_EQ(WorkNodeProxy::GetHangUpReward(1), 5);
    Play(0.5);
    EXPECT_EQ(Data().money, money0 + paid + 5);

    // Ten minutes away: no frame runs, the device clock moves on.
    const double leftAt = TimeHelper::netTimeStamp;
    FocusLost();
    EXPECT_FALSE(TravelTick::Running());
    driver->clock().Advance(600);
    FocusGained();
    driver->Step(2);
    EXPECT_TRUE(TravelTick::Running());
    EXPECT_NEAR(TimeHelper::netTimeStamp - leftAt, 600, 1);  // the clock read on return
    Play(1);  // the first tick back pays the ten whole minutes: 10 x 5
    EXPECT_EQ(WorkNodeProxy::GetHangUpReward(1), 50);
    Play(0.5);
    EXPECT_EQ(Data().money, money0 + paid + 5 + 50);
}

}  // namespace
