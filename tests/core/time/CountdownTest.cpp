// The one rule of the countdowns: the clock carried by the frame clock between readings, whole
// seconds since a stamp counted once whatever the readings do, and a remaining time never above
// its length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/Countdown.h"
#include "core/time/TimeHelper.h"
#include "engine/time/Time.h"

namespace {

constexpr double kNow = 1798351200;

class CountdownTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeHelper::Reset();
        engine::Time::Reset();
        TimeHelper::netTimeStamp = kNow;
    }
    void TearDown() override {
        TimeHelper::Reset();
        engine::Time::Reset();
    }
};

TEST_F(CountdownTest, TheClockMovesByTheWholeSecondsOfTheFrameClockWhateverTheTimeScale) {
    TimeHelper::CarryForward();
    engine::Time::setTimeScale(0);  // the error window, a paused game
    for (int i = 0; i < 5; ++i) {
        engine::Time::BeginFrame(0.5);
        TimeHelper::CarryForward();
    }
    EXPECT_EQ(TimeHelper::netTimeStamp, kNow + 2);  // 2.5 s: the half waits
    engine::Time::BeginFrame(0.5);
    TimeHelper::CarryForward();
    EXPECT_EQ(TimeHelper::netTimeStamp, kNow + 3);
    engine::Time::BeginFrame(1000);  // a frame after the device slept
    TimeHelper::CarryForward();
    EXPECT_EQ(TimeHelper::netTimeStamp, kNow + 1003);
}

// Each step: `away` seconds pass with no count, a reading comes `reading` seconds off the truth, then
// `play` seconds, the countdown taken twice each second. At the end the clock is right and the
// seconds counted are the seconds passed, once.
struct Step {
    double away;
    double reading;
    int play;
};
struct Case {
    const char* name;
    std::vector<Step> steps;
};

TEST_F(CountdownTest, ATakenCountdownCountsEachSecondOnceWhateverTheReadings) {
    const std::vector<Case> cases = {
        {"early then right", {{0, -30, 10}, {0, 0, 5}}},
        {"late then right", {{0, 30, 10}, {0, 0, 40}}},
        {"a day behind then right", {{0, -86400, 10}, {0, 0, 5}}},
        {"early twice then right", {{0, -30, 3}, {0, -10, 3}, {0, 0, 3}}},
        {"1000 s away, read on return", {{0, 0, 2}, {1000, 0, 3}}},
        {"1000 s away, an early reading first", {{1000, -30, 3}, {0, 0, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double truth = kNow, stamp = kNow, counted = 0;
        std::string text = TimeHelper::StampText(kNow);
        double textCounted = 0, played = 0;
        for (const Step& s : c.steps) {
            truth += s.away;
            played += s.away;
            TimeHelper::netTimeStamp = truth + s.reading;
            counted += Countdown::Take(stamp);
            textCounted += Countdown::Take(text);
            for (int i = 0; i < s.play; ++i) {
                truth += 1;
                TimeHelper::netTimeStamp += 1;
                counted += Countdown::Take(stamp);
                counted += Countdown::Take(stamp);  // a second count in the same second takes none
                textCounted += Countdown::Take(text);
            }
            played += s.play;
        }
        EXPECT_EQ(TimeHelper::netTimeStamp, truth);
        EXPECT_EQ(counted, played);
        EXPECT_EQ(textCounted, played);
        EXPECT_EQ(stamp, truth);
    }
}

TEST_F(CountdownTest, ATextStampThatIsNoTimeStartsFromNowAndARemainingTimeNeverExceedsItsLength) {
    for (std::string bad : {"", "later", "-5"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Countdown::Take(bad), 0);
        EXPECT_EQ(bad, TimeHelper::GetNowTimeString());
    }
    EXPECT_EQ(Countdown::Remaining(60, kNow + 1071), 60);  // a clock behind the start: the full length
    EXPECT_EQ(Countdown::Remaining(60, kNow - 15), 45);
    EXPECT_EQ(Countdown::Remaining(60, kNow - 600), 0);
    EXPECT_EQ(Countdown::Remaining(-5, kNow), 0);
}

// The play clock: the scaled frame time, a whole second counted once however the frames fall, a
// stalled frame only its clamp, nothing while the scale is 0, and no reading of the network clock.
TEST_F(CountdownTest, ThePlayClockCountsEachPlayedSecondOnceAndNoTimeAwayOrReading) {
    double stamp = Countdown::PlayNow();
    double counted = 0;
    for (int i = 0; i < 100; ++i) {
        engine::Time::BeginFrame(0.3);
        counted += Countdown::TakePlay(stamp);
        counted += Countdown::TakePlay(stamp);  // a second take in the same frame takes none
    }
    EXPECT_EQ(counted, 30);
    TimeHelper::netTimeStamp += 86400;  // a reading a day on
    engine::Time::BeginFrame(1000);     // a frame after the device slept
    EXPECT_EQ(Countdown::TakePlay(stamp), 0);
    engine::Time::setTimeScale(0);
    for (int i = 0; i < 10; ++i) engine::Time::BeginFrame(0.3);
    EXPECT_EQ(Countdown::TakePlay(stamp), 0);
    engine::Time::setTimeScale(1);
    for (int i = 0; i < 3; ++i) engine::Time::BeginFrame(0.3);
    EXPECT_EQ(Countdown::TakePlay(stamp), 1);  // the stalled frame's 0.333 s and these 0.9 s
    // A stamp ahead of the play clock (the frame clock started again) comes back to it.
    engine::Time::Reset();
    EXPECT_EQ(Countdown::TakePlay(stamp), 0);
    EXPECT_EQ(stamp, 0);
}

}  // namespace
