/*
 * Checks frame timing and the swappable device clock. Both are global state, so the fixture resets
 * them around each test.
 */
#include <gtest/gtest.h>

#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"

using engine::Time;

namespace {

struct TimeReset : ::testing::Test {
    void SetUp() override { Time::Reset(); }
    void TearDown() override {
        Time::Reset();
        // Without this an installed fake would leak into later tests.
        engine::DeviceClock::Set(nullptr);
    }
};

TEST_F(TimeReset, DeltaIsClampedScaledAndNeverNegative) {
    // A frame counts for at most 1/3 s and at least 0, and the scale applies after that limit.
    struct Case {
        double real;
        float scale;
        float unscaled, scaled;
    } cases[] = {
        {0.016, 1, 0.016f, 0.016f},
        {0.016, 0.5f, 0.016f, 0.008f},
        {0.016, 0, 0.016f, 0},
        {10.0, 1, 1.0f / 3, 1.0f / 3},
        {-1.0, 1, 0, 0},
    };
    for (auto& c : cases) {
        Time::setTimeScale(c.scale);
        Time::BeginFrame(c.real);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), c.unscaled) << c.real;
        EXPECT_FLOAT_EQ(Time::deltaTime(), c.scaled) << c.real;
    }
    EXPECT_EQ(Time::frameCount(), 5);
    // The three short frames and the long one add up to 3 * 0.016 + 10; the negative one adds
    // nothing.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 10.048, 1e-9) << "real time is not clamped";
    Time::setTimeScale(-2);
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(TimeReset, TheDeviceClockIsReplaceable) {
    // The second argument is the local offset in seconds, here eight hours.
    auto fake = std::make_shared<engine::FakeDeviceClock>(1000, 8 * 3600);
    engine::DeviceClock::Set(fake);
    EXPECT_EQ(engine::DeviceClock::Current().NowUtcSeconds(), 1000);
    EXPECT_EQ(engine::DeviceClock::Current().NowLocalSeconds(), 1000 + 8 * 3600);
    // The test keeps its handle, so moving the fake shows through Current().
    fake->Advance(5);
    EXPECT_EQ(engine::DeviceClock::Current().NowUtcSeconds(), 1005);
    engine::DeviceClock::Set(nullptr);
    EXPECT_GT(engine::DeviceClock::Current().NowUtcSeconds(), 1700000000) << "back on the system clock";
}

}  // namespace
