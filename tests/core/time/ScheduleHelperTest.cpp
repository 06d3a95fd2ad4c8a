/*
 * Drives timers through simulated frames and checks in which frames their actions run. A test
 * registers lambdas that bump local counters, then Frames advances engine::Time by a fixed step
 * and runs the Update hooks, so the outcome does not depend on real time. Scheduler, hooks and
 * clock are static state shared by all tests, which is why the fixture resets them on both sides
 * of each one. Delays, intervals, cancelling, a stopped time scale and changes made from inside a
 * pass are covered.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "boot/GameReset.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameHooks.h"
#include "engine/time/Time.h"

namespace {

class ScheduleHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hooks are cleared before the reset, not after it: the tests add no Update hook
        // themselves, so a later clear would also remove any hook installed by the reset.
        engine::FrameHooks::Clear();
        GameReset::Run();
        engine::Time::Reset();
        engine::Log::SetEcho(false);
    }
    void TearDown() override {
        GameReset::Run();
        engine::FrameHooks::Clear();
        engine::Time::Reset();
        engine::Log::SetEcho(true);
    }

    // Runs `frames` frames of `dt` through the frame loop's Update phase; returns the frames (1-based)
    // in which `count` grew.
    std::vector<int> Frames(int frames, float dt, const int& count) {
        std::vector<int> hits;
        for (int f = 1; f <= frames; ++f) {
            // The counter is a reference to the one the action changes, so its growth over the
            // frame is visible here. A frame is recorded once per unit of growth: two calls in
            // frame 3 give 3 twice.
            int before = count;
            engine::Time::BeginFrame(dt);
            engine::FrameHooks::Run(engine::FramePhase::Update);
            for (int k = before; k < count; ++k) hits.push_back(f);
        }
        return hits;
    }
};

TEST_F(ScheduleHelperTest, IdsStartAtTwo) {
    EXPECT_EQ(ScheduleHelper::ScheduleOnce([] {}, 0), 2);
    EXPECT_EQ(ScheduleHelper::Schedule([] {}, 1, 1, 0), 3);
    // Reset restarts the numbering, so an id kept from before it can come to name a different
    // timer.
    ScheduleHelper::Reset();
    EXPECT_EQ(ScheduleHelper::ScheduleOnce([] {}, 0), 2);
}

struct TimingCase {
    const char* name;
    float interval;
    int repeat;
    float delay;
    int frames;
    std::vector<int> hits;  // frames of 0.25 s in which the action runs
};

TEST_F(ScheduleHelperTest, TimingTable) {
    const int F = ScheduleHelper::Repeatforever;
    // At 0.25 s a frame, an interval of 1 s is four frames (1, 5, 9) and one of 2 s is eight (4,
    // 12). The three-repeat row runs 16 frames so that a wrong fourth call in frame 13 would show.
    // 0.25 is exact in binary, so the summed times carry no rounding error.
    const std::vector<TimingCase> cases = {
        {"interval 1, no delay: first pass, then every 4 frames", 1, F, 0, 9, {1, 5, 9}},
        {"three repeats", 1, 3, 0, 16, {1, 5, 9}},
        {"repeat 0 gives one call", 1, 0, 0, 10, {1}},
        {"negative repeat gives one call", 1, -5, 0, 10, {1}},
        {"delay 0.5 then from 1.5 to 2", 2, F, 0.5f, 14, {4, 12}},
        {"once after 0.5 s", 0, 0, 0.5f, 6, {3}},
        {"interval 0 forever: every frame", 0, F, 0, 4, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        // The rows share one test, so the fixture is reset by hand. Otherwise a forever timer of
        // the previous row would still run and write to a count that has gone out of scope.
        SetUp();
        int count = 0;
        ScheduleHelper::Schedule([&] { ++count; }, c.interval, c.repeat, c.delay);
        EXPECT_EQ(Frames(c.frames, 0.25f, count), c.hits) << c.name;
    }
}

TEST_F(ScheduleHelperTest, ScheduleOnceWithoutDelayRunsInFirstPass) {
    int count = 0;
    ScheduleHelper::ScheduleOnce([&] { ++count; }, 0);
    EXPECT_EQ(Frames(3, 0.1f, count), (std::vector<int>{1}));
    EXPECT_EQ(ScheduleHelper::Count(), 0);  // dropped after its last call
}

TEST_F(ScheduleHelperTest, CancelBeforeFirstPassPreventsEveryCall) {
    int count = 0;
    int id = ScheduleHelper::Schedule([&] { ++count; }, 0, ScheduleHelper::Repeatforever, 0);
    EXPECT_TRUE(ScheduleHelper::IsScheduled(id));
    ScheduleHelper::UnSchedule(id);
    // Ids start at 2 and only one timer exists, so neither 0 nor 999 names one; cancelling them
    // must simply do nothing.
    ScheduleHelper::UnSchedule(0);
    ScheduleHelper::UnSchedule(999);
    EXPECT_FALSE(ScheduleHelper::IsScheduled(id));
    EXPECT_TRUE(Frames(3, 0.1f, count).empty());
    EXPECT_EQ(ScheduleHelper::Count(), 0);
}

TEST_F(ScheduleHelperTest, CancelByKeyAndOwner) {
    int count = 0;
    int owner = 0, other = 0;
    ScheduleHelper::Schedule(
        {&owner, "Tick"}, [&] { ++count; }, 0, ScheduleHelper::Repeatforever, 0);
    // The same key may be registered twice and gives two independent timers. The first frame
    // therefore adds 1 + 1 + 10 + 100 = 112.
    ScheduleHelper::Schedule(
        {&owner, "Tick"}, [&] { ++count; }, 0, ScheduleHelper::Repeatforever, 0);
    ScheduleHelper::Schedule(
        {&owner, "Other"}, [&] { count += 10; }, 0, ScheduleHelper::Repeatforever, 0);
    ScheduleHelper::Schedule(
        {&other, "Tick"}, [&] { count += 100; }, 0, ScheduleHelper::Repeatforever, 0);
    Frames(1, 0.1f, count);
    EXPECT_EQ(count, 112);
    // Both timers with this key go at once, while the same name under the other owner stays: 110
    // more gives 222. Dropping the owner then leaves only the 100, giving 322.
    ScheduleHelper::UnSchedule(CallbackKey{&owner, "Tick"});
    Frames(1, 0.1f, count);
    EXPECT_EQ(count, 222);
    ScheduleHelper::UnScheduleOwner(&owner);
    Frames(1, 0.1f, count);
    EXPECT_EQ(count, 322);
}

TEST_F(ScheduleHelperTest, TimeScaleZero) {
    int delayed = 0, interval0 = 0, fresh = 0, running = 0;
    ScheduleHelper::Schedule([&] { ++running; }, 1, ScheduleHelper::Repeatforever, 0);
    // Uses up the first call before time stops, so that this timer is waiting for its interval
    // while the ones added below are still new.
    Frames(1, 0.1f, running);
    ASSERT_EQ(running, 1);
    engine::Time::setTimeScale(0);
    ScheduleHelper::ScheduleOnce([&] { ++delayed; }, 0.5f);
    ScheduleHelper::Schedule([&] { ++interval0; }, 0, ScheduleHelper::Repeatforever, 0);
    ScheduleHelper::Schedule([&] { ++fresh; }, 5, ScheduleHelper::Repeatforever, 0);
    Frames(5, 0.25f, running);
    EXPECT_EQ(running, 1);    // made its call: never due again while time stands
    EXPECT_EQ(delayed, 0);    // delays do not run down
    EXPECT_EQ(interval0, 5);  // interval 0 runs every frame
    EXPECT_EQ(fresh, 1);      // starts due: its first call still comes
}

TEST_F(ScheduleHelperTest, TimerAddedDuringPassWaitsForNextPass) {
    int inner = 0, outer = 0;
    ScheduleHelper::ScheduleOnce(
        [&] {
            ++outer;
            // The nested lambda refers to the test's own local, not to the outer closure, so it
            // remains valid after the outer timer has been dropped.
            ScheduleHelper::ScheduleOnce([&] { ++inner; }, 0);
        },
        0);
    Frames(1, 0.1f, outer);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 0);
    Frames(1, 0.1f, outer);
    EXPECT_EQ(inner, 1);
}

TEST_F(ScheduleHelperTest, ActionCancellingItselfAndOthers) {
    int self = 0, victim = 0;
    int selfId = 0, victimId = 0;
    // Both ids are captured by reference because they are assigned only after the lambda exists.
    // The victim is registered second and must still get no call, so a cancel has to take effect
    // within the running pass.
    selfId = ScheduleHelper::Schedule(
        [&] {
            ++self;
            ScheduleHelper::UnSchedule(selfId);
            ScheduleHelper::UnSchedule(victimId);
        },
        0, ScheduleHelper::Repeatforever, 0);
    victimId = ScheduleHelper::Schedule([&] { ++victim; }, 0, ScheduleHelper::Repeatforever, 0);
    Frames(3, 0.1f, self);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(victim, 0);
}

TEST_F(ScheduleHelperTest, ThrowingActionIsLoggedAndOthersRun) {
    engine::LogCapture log;
    int throws = 0, after = 0;
    ScheduleHelper::Schedule(
        [&] {
            ++throws;
            throw std::runtime_error("bad");
        },
        1, ScheduleHelper::Repeatforever, 0);
    ScheduleHelper::Schedule([&] { ++after; }, 0, ScheduleHelper::Repeatforever, 0);
    Frames(3, 0.25f, after);
    EXPECT_EQ(after, 3);
    EXPECT_EQ(throws, 1);  // counted as a call: due again only after its interval
    EXPECT_TRUE(log.Contains("bad"));
}

}  // namespace
