// The travel tick: its catch-up slots before each start, one timer however often it starts, its
// per-second slots in their order only while the clock is valid, and the stop on focus loss.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/ListenerManager.h"
#include "core/runtime/GameHooks.h"
#include "core/runtime/TravelTick.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "support/BootFixture.h"

namespace {

class TravelTickTest : public BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        TravelTick::Install();
        TravelTick::Install();  // once per run, however often
        GameHooks::SetTravelStart(TravelStartSlot::WorkingDataProxy_CatchUp, [this] { calls.push_back("catch-up"); });
        GameHooks::SetTravelSecond(TravelSecondSlot::SecretaryProxy_UpdateSecretary,
                                   [this] { calls.push_back("secretary"); });
        GameHooks::SetTravelSecond(TravelSecondSlot::WorkingDataProxy_UpdateTimeLeft, [this] { calls.push_back("job"); });
        TimeHelper::IsTimeOK = true;
        TimeHelper::netTimeStamp = 1798351200;
    }
    // `n` seconds of play: the clock and the timers a second on.
    static void Seconds(int n) {
        for (int i = 0; i < n; ++i) {
            TimeHelper::netTimeStamp += 1;
            ScheduleHelper::Update(1);
        }
    }
    std::vector<std::string> calls;
};

TEST_F(TravelTickTest, StartsCatchUpFirstRunOneTimerAndStopOnFocusLoss) {
    ListenerManager::Trigger(GEventType::FeatureTicksStart);
    ListenerManager::Trigger(GEventType::FeatureTicksStart);  // the start button after a focus regain
    EXPECT_EQ(calls, (std::vector<std::string>{"catch-up", "catch-up"}));
    calls.clear();
    ScheduleHelper::Update(0);  // the restarted timer's first call: no time has passed, nothing counts
    EXPECT_TRUE(calls.empty());
    Seconds(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"job", "secretary", "job", "secretary"}));  // slot order, one timer
    EXPECT_EQ(TravelTick::Seconds(), 1);

    // The timer asks, the clock counts: a clock behind the last counted second (an early reading)
    // runs nothing until it has caught up; a clock that jumped counts the jump in one tick.
    calls.clear();
    TimeHelper::netTimeStamp -= 30;
    Seconds(30);
    EXPECT_TRUE(calls.empty());
    int counted = 0;
    GameHooks::SetTravelSecond(TravelSecondSlot::SecretaryProxy_UpdateSecretary,
                               [&counted] { counted += TravelTick::Seconds(); });
    TimeHelper::netTimeStamp += 40;
    Seconds(1);
    EXPECT_EQ(counted, 41);

    TimeHelper::IsTimeOK = false;
    calls.clear();
    Seconds(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(TravelTick::Running());

    TimeHelper::IsTimeOK = true;
    ListenerManager::Trigger(GEventType::FeatureTicksStop);
    EXPECT_FALSE(TravelTick::Running());
    Seconds(3);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
