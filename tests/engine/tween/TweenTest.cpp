/*
 * Checks the life of a tween (start, delay, loops, pause, completion, kill) and the calls that act
 * on many tweens by target or id. Most tests tie a linear tween to a local float with Lin, step
 * the manager with Run and compare the float with a value worked out by hand. Two tests go through
 * Time instead, to cover the unscaled clock and the frame hook. The later ones change the manager
 * from inside a callback, where a tween may be killed or dropped while it is still running.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TweenTestUtil.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using tweentest::TweenTest;

namespace {
struct V3 {
    float x = 0, y = 0, z = 0;
};
struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
};
}  // namespace

using Tweening = TweenTest;

TEST_F(Tweening, PlaysOnTheNextUpdateAndReadsTheStartWhenItStarts) {
    float v = 0;
    auto t = Lin(v, 10, 1);
    v = 4;  // changed after building: the tween starts from here
    EXPECT_EQ(v, 4);
    Run(1, 0.5f);
    EXPECT_FLOAT_EQ(v, 7);
    Run(1, 0.5f);
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_FALSE(t->IsActive());  // completed and killed
    t->Restart();                 // a dead tween ignores every control
    Run(1);
    EXPECT_FLOAT_EQ(v, 10);
}

TEST_F(Tweening, DelayedStartReadsValuesAfterTheDelay) {
    float v = 0;
    auto t = Lin(v, 10, 1);
    t->SetDelay(0.5f);
    Run(1, 0.3f);
    v = 5;
    EXPECT_EQ(t->Elapsed(), 0);
    // 0.3 + 0.3 s less the 0.5 s delay leaves 0.1 s: the overshoot of the delay goes into the
    // tween. From the late start of 5 that gives 5 + 5 * 0.1 = 5.5.
    Run(1, 0.3f);  // 0.1 s into the tween
    EXPECT_NEAR(v, 5.5f, 1e-4);
    EXPECT_NEAR(t->ElapsedDelay(), 0.5f, 1e-6);
}

TEST_F(Tweening, ValueKindsInterpolate) {
    V3 p{0, 0, 0};
    Rgba c{1, 1, 1, 1};
    int n = 0;
    auto tp = Tweens::To<V3>([&] { return p; }, [&](const V3& x) { p = x; }, V3{10, 20, 30}, 1);
    auto tc = Tweens::To<Rgba>([&] { return c; }, [&](const Rgba& x) { c = x; }, Rgba{0, 0, 0, 0}, 1);
    auto tn = Tweens::To<int>([&] { return n; }, [&](const int& x) { n = x; }, 1000, 1);
    // The three handles have different value types, so they are cast to the common base to share
    // one list.
    for (Tween* t :
         {static_cast<Tween*>(tp.get()), static_cast<Tween*>(tc.get()), static_cast<Tween*>(tn.get())})
        t->SetEase(Ease::Linear);
    Run(1, 0.25f);
    EXPECT_FLOAT_EQ(p.y, 5);
    EXPECT_FLOAT_EQ(p.z, 7.5f);
    EXPECT_FLOAT_EQ(c.a, 0.75f);
    EXPECT_EQ(n, 250);
}

TEST_F(Tweening, RelativeSnappingAndFrom) {
    float a = 3, b = 0, c = 100;
    Lin(a, 10, 1)->SetRelative();
    Lin(b, 10, 1)->SetSnapping();
    Lin(c, 0, 1)->From(50);
    Run(1, 0.33f);
    // Relative: the 10 is added to the start, so 3 + 10 * 0.33 = 6.3 and the end is 13.
    EXPECT_NEAR(a, 6.3f, 1e-4);
    // Snapping rounds the written value: 3.3 becomes 3.
    EXPECT_EQ(b, 3);
    // From(50) replaces the current 100 as the start: 50 - 50 * 0.33 = 33.5.
    EXPECT_NEAR(c, 33.5f, 1e-4);
    Run(10);
    EXPECT_FLOAT_EQ(a, 13);
}

TEST_F(Tweening, LoopsRestartYoyoAndIncremental) {
    struct Case {
        LoopType type;
        std::vector<float> expected;  // after each 0.5 s step of a 1 s tween 0 -> 10, 3 loops
    };
    // Where a loop ends exactly on a step, Restart already shows the start of the next loop (0),
    // and the end value 10 is seen after the last loop alone. Yoyo ends on 10 because its third
    // loop runs forward again; with an even count it would end on 0.
    const Case cases[] = {
        {LoopType::Restart, {5, 0, 5, 0, 5, 10}},
        {LoopType::Yoyo, {5, 10, 5, 0, 5, 10}},
        {LoopType::Incremental, {5, 10, 15, 20, 25, 30}},
    };
    for (const auto& c : cases) {
        Clean();
        float v = 0;
        int steps = 0;
        auto t = Lin(v, 10, 1);
        t->SetLoops(3, c.type).OnStepComplete([&] { ++steps; });
        std::vector<float> seen;
        for (int i = 0; i < 6; ++i) {
            Run(1, 0.5f);
            seen.push_back(v);
        }
        EXPECT_EQ(seen, c.expected) << static_cast<int>(c.type);
        // The callback also runs for the last loop, so three loops give three calls.
        EXPECT_EQ(steps, 3);
        EXPECT_FALSE(t->IsActive());
    }
}

TEST_F(Tweening, DurationAndElapsedCountLoops) {
    float v = 0;
    auto t = Lin(v, 1, 0.5f);
    t->SetLoops(4).SetDelay(1);
    // Loops count towards the total, 4 * 0.5 = 2, but the 1 s delay does not.
    EXPECT_FLOAT_EQ(t->Duration(), 2);
    EXPECT_FLOAT_EQ(t->Duration(false), 0.5f);
    Run(1, 1.7f);
    // 1.7 s less the delay is 0.7 s: one full loop of 0.5 s and 0.2 s of the second.
    EXPECT_NEAR(t->Elapsed(), 0.7f, 1e-5);
    EXPECT_NEAR(t->Elapsed(false), 0.2f, 1e-5);
    EXPECT_EQ(t->CompletedLoops(), 1);
    auto endless = Lin(v, 1, 0.5f);
    endless->SetLoops(-1);
    EXPECT_TRUE(std::isinf(endless->Duration()));
}

TEST_F(Tweening, PauseAndPlay) {
    float v = 0;
    auto t = Lin(v, 10, 1);
    Run(1, 0.2f);
    t->Pause();
    // These 0.6 s are not made up after Play: v goes on from 2 to 4.
    Run(3, 0.2f);
    EXPECT_FLOAT_EQ(v, 2);
    EXPECT_FALSE(t->IsPlaying());
    t->Play();
    Run(1, 0.2f);
    EXPECT_FLOAT_EQ(v, 4);
}

TEST_F(Tweening, CompleteKillRewindRestart) {
    float v = 0;
    std::vector<std::string> log;
    auto t = Lin(v, 10, 1);
    // Without auto kill the tween outlives its completion, which the Rewind and Restart below
    // depend on, since a dead tween ignores them.
    t->SetAutoKill(false).SetDelay(0.5f).OnComplete([&] { log.push_back("complete"); }).OnKill([&] {
        log.push_back("kill");
    });
    Run(1, 0.7f);
    EXPECT_NEAR(v, 2, 1e-5);
    EXPECT_TRUE(t->Complete());
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_TRUE(t->IsActive());  // no auto kill
    t->Rewind();                 // back to the start values, delay included
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_FALSE(t->IsPlaying());
    t->Restart();
    Run(1, 0.4f);
    EXPECT_FLOAT_EQ(v, 0);  // still in the delay again
    Run(1, 0.2f);
    // The delay is served a second time: 0.4 + 0.2 - 0.5 = 0.1 s into the tween.
    EXPECT_NEAR(v, 1, 1e-5);
    t->Kill();
    // The plain Kill adds no second "complete", although the tween is under way.
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
    Run(5);
    EXPECT_NEAR(v, 1, 1e-5);

    float w = 0;
    auto u = Lin(w, 10, 1);
    u->Kill(true);  // completes first, from its start
    EXPECT_FLOAT_EQ(w, 10);
}

TEST_F(Tweening, EndlessLoopsCannotCompleteButRewindAndKill) {
    float v = 0;
    auto t = Lin(v, 10, 1);
    t->SetLoops(-1, LoopType::Yoyo);
    Run(13, 0.1f);
    // 1.3 s is 0.3 s into the second loop, which runs backwards: 10 - 3 = 7.
    EXPECT_NEAR(v, 7, 1e-4);
    EXPECT_FALSE(t->Complete());
    t->Rewind();
    EXPECT_FLOAT_EQ(v, 0);
    t->Kill();
    EXPECT_FALSE(t->IsActive());
}

TEST_F(Tweening, UnscaledTweensRunAtTimeScaleZero) {
    float scaled = 0, unscaled = 0;
    Lin(scaled, 1, 1);
    Lin(unscaled, 1, 1)->SetUpdate(true);
    Time::setTimeScale(0);
    Time::BeginFrame(0.25);
    // Update without arguments takes its deltas from Time, so the frame has to be begun first.
    Tweens::Update();
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.25f);
}

TEST_F(Tweening, FrameHookDrivesTweens) {
    float v = 0;
    Lin(v, 1, 1);
    Time::BeginFrame(0.25);
    // Tweens::Update is not called here; running the Update phase alone has to move v.
    FrameHooks::Run(FramePhase::Update);
    EXPECT_FLOAT_EQ(v, 0.25f);
}

TEST_F(Tweening, ByTargetAndId) {
    int target = 0, other = 0;
    float a = 0, b = 0, c = 0;
    Lin(a, 10, 1)->SetTarget(&target);
    Lin(b, 10, 1)->SetTarget(&target).SetId("pop");
    Lin(c, 10, 1)->SetTarget(&other);
    Run(1, 0.5f);
    EXPECT_TRUE(Tweens::IsTweening(&target));
    EXPECT_EQ(Tweens::Pause(&target), 2);
    // A paused tween still counts as tweening unless the second argument asks for playing ones.
    EXPECT_TRUE(Tweens::IsTweening(&target));
    EXPECT_FALSE(Tweens::IsTweening(&target, true));
    EXPECT_EQ(Tweens::Play(&target), 2);
    EXPECT_EQ(Tweens::Complete("pop"), 1);
    EXPECT_FLOAT_EQ(b, 10);
    // One, not two: completing "pop" has already killed b's tween, so a's is the last on this
    // target.
    EXPECT_EQ(Tweens::Kill(&target), 1);
    EXPECT_FALSE(Tweens::IsTweening(&target));
    Run(1, 0.25f);
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_FLOAT_EQ(c, 7.5f);
    // The argument completes a tween before killing it, which takes c from 7.5 to 10.
    EXPECT_EQ(Tweens::KillAll(true), 1);
    EXPECT_FLOAT_EQ(c, 10);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Tweening, DeadTargetKillsTheTweenQuietly) {
    bool alive = true;
    float v = 0;
    bool completed = false;
    auto t = Lin(v, 10, 1);
    t->SetLink([&] { return alive; }).OnComplete([&] { completed = true; });
    Run(1, 0.5f);
    alive = false;
    LogCapture log;
    // The link is asked before the value is written, so v stays at 5, and the tween ends without
    // OnComplete or a log line.
    Run(1, 0.5f);
    EXPECT_FLOAT_EQ(v, 5);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(completed);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Tweening, CallbacksMayBuildAndKillTweens) {
    float a = 0, b = 0, c = 0;
    TweenPtr tc = Lin(c, 10, 1);
    TweenerPtr<float> tb;
    auto ta = Lin(a, 10, 0.5f);
    ta->OnComplete([&] {
        tb = Lin(b, 10, 1);  // starts on the next update
        tc->Kill();
        Tweens::Kill(ta.get());  // killing a finished tween (itself) is harmless
    });
    Run(1, 0.5f);
    EXPECT_FLOAT_EQ(a, 10);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_FALSE(tc->IsActive());
    Run(1, 0.5f);
    EXPECT_FLOAT_EQ(b, 5);
    // c is 5, not 0: tc had taken its step in the first update before ta's callback killed it, and
    // got no second one.
    EXPECT_FLOAT_EQ(c, 5);

    // A tween that kills itself while it updates stops writing at once.
    float d = 0;
    // The handle is declared before the callback is set because the lambda captures it by
    // reference.
    TweenerPtr<float> td = Lin(d, 10, 1);
    td->OnUpdate([&] { td->Kill(); });
    Run(2, 0.5f);
    // The first step writes 5 and then calls OnUpdate, which kills; the second step finds nothing
    // to move.
    EXPECT_FLOAT_EQ(d, 5);
    // Reset from inside a callback is deferred safely.
    float e = 0;
    Lin(e, 10, 1)->OnUpdate([] { Tweens::Reset(); });
    Run(2, 0.5f);
    EXPECT_FLOAT_EQ(e, 5);
}

TEST_F(Tweening, CurveEaseMapsTheLoopOntoTheCurve) {
    float v = 0;
    auto t = Lin(v, 10, 1);
    t->SetEase(AnimationCurve({{0, 0, 0, 0}, {2, 1, 0, 0}}));  // a two-second smooth step, squeezed
    Run(1, 0.5f);
    // Half of the tween reads the curve at 1 s, the middle of its two seconds, where the symmetric
    // curve has the value 0.5.
    EXPECT_NEAR(v, 5, 1e-4);
}

TEST_F(Tweening, FloatAndDelayedCall) {
    std::vector<float> steps;
    Tweens::Float(0, 1, 1, [&](float x) { steps.push_back(x); })->SetEase(Ease::Linear);
    int calls = 0;
    Tweens::DelayedCall(0.25f, [&] { ++calls; });
    Run(2, 0.2f);
    // The call falls due between the updates at 0.2 and 0.4 s, so it runs in the second one.
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_FLOAT_EQ(steps[1], 0.4f);
}

TEST_F(Tweening, ResetFromACallbackOutsideTheUpdateIsSafe) {
    float v = 0;
    {
        auto s = Tweens::NewSequence();
        // The reset comes first, so a tween and another callback are still to be handled when the
        // manager is emptied under the running Complete.
        s->AppendCallback([] { Tweens::Reset(); }).Append(Lin(v, 10, 1)).AppendCallback([] {});
        s->Complete();  // runs the callbacks now, not in an update; nobody else holds the sequence
    }
    Run(2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}
