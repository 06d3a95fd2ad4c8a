/*
 * Checks how sequences place their elements in time and how they behave when looped, completed,
 * killed, rewound or nested. Timeline builds a sequence from a table and measures when things
 * happened; the other tests build one by hand, advance it with Run(count, seconds) and compare
 * values or a log of callbacks. Lin makes a linear tween of a float to a target value. Callbacks
 * and tweens refer to local variables of the test, so these must outlive the sequence's updates.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TweenTestUtil.h"
#include "engine/core/Log.h"

using namespace engine;
using tweentest::TweenTest;

namespace {

enum class Op { Append, Join, Interval, Callback };
struct Step {
    Op op;
    float duration;
    const char* name;
};
// -1 means not seen yet; 0 would not do, as it is a valid start time.
struct Span {
    float start = -1, end = -1;
};

// Builds a sequence from `steps` (tweens 0 -> 1, linear), runs it in 10 ms steps and reports when
// each tween started and ended and when each callback ran (sequence time).
struct Timeline {
    // Tweens hold pointers into this map, which stay good because std::map does not move its
    // entries when more are added. Callbacks also capture this, so a Timeline must not be copied
    // or moved once built.
    std::map<std::string, float> values;
    std::map<std::string, Span> spans;
    SequencePtr seq;

    explicit Timeline(const std::vector<Step>& steps) {
        seq = Tweens::NewSequence();
        for (const auto& s : steps) {
            std::string name = s.name;
            values[name] = 0;
            if (s.op == Op::Interval) {
                seq->AppendInterval(s.duration);
                continue;
            }
            if (s.op == Op::Callback) {
                // A callback records its own span here. Its entry in values stays 0, so the
                // sampling in Run does not overwrite it.
                seq->AppendCallback([this, name] { spans[name] = {seq->Elapsed(), seq->Elapsed()}; });
                continue;
            }
            float* v = &values[name];
            auto t = Tweens::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1, s.duration);
            t->SetEase(Ease::Linear);
            s.op == Op::Append ? seq->Append(t) : seq->Join(t);
        }
    }
    void Run(float seconds) {
        constexpr float dt = 0.01f;
        for (float t = 0; t < seconds; t += dt) {
            Tweens::Update(dt, dt);
            for (auto& [name, v] : values) {
                Span& sp = spans[name];
                // Movement is noticed at the end of the first step that made it, hence the dt
                // taken off: a tween starting at 0.7 first shows above 0 at about 0.71. The end
                // needs no such correction.
                if (v > 0 && sp.start < 0) sp.start = seq->Elapsed() - dt;
                if (v >= 1 && sp.end < 0) sp.end = seq->Elapsed();
            }
        }
    }
};

}  // namespace

using Sequences = TweenTest;

TEST_F(Sequences, TimelineOfAppendJoinIntervalAndCallback) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::map<std::string, Span> expected;
        float duration;
    };
    // Append places a step at the end of the sequence, Join at the start of the element added
    // last. In the first case the pause ends at 0.7, so the appended move runs from 0.7 to 1.1. In
    // the second the move is joined to the pause, which began at 0.5, so it runs from 0.5 to 0.9
    // and everything after it comes 0.2 earlier.
    const Case cases[] = {
        {"follow and join",
         {{Op::Append, 0.5f, "scale"},
          {Op::Join, 0.3f, "fade"},
          {Op::Interval, 0.2f, "pause"},
          {Op::Append, 0.4f, "move"},
          {Op::Callback, 0, "log"},
          {Op::Join, 0.5f, "punch"}},
         {{"scale", {0, 0.5f}},
          {"fade", {0, 0.3f}},
          {"move", {0.7f, 1.1f}},
          {"log", {1.1f, 1.1f}},
          {"punch", {1.1f, 1.6f}}},
         1.6f},
        {"all joined: an interval then moves later joins",
         {{Op::Join, 0.5f, "scale"},
          {Op::Join, 0.3f, "fade"},
          {Op::Interval, 0.2f, "pause"},
          {Op::Join, 0.4f, "move"},
          {Op::Callback, 0, "log"},
          {Op::Join, 0.5f, "punch"}},
         {{"scale", {0, 0.5f}},
          {"fade", {0, 0.3f}},
          {"move", {0.5f, 0.9f}},
          {"log", {0.9f, 0.9f}},
          {"punch", {0.9f, 1.4f}}},
         1.4f},
    };
    for (const auto& c : cases) {
        // Tweens are updated globally, so one left from the case before would be stepped along
        // with this timeline.
        Clean();
        Timeline tl(c.steps);
        EXPECT_FLOAT_EQ(tl.seq->Duration(), c.duration) << c.what;
        // The extra 0.1 s makes sure that rounding in the summed steps does not leave the sequence
        // just short of its end.
        tl.Run(c.duration + 0.1f);
        for (const auto& [name, span] : c.expected) {
            // The tolerance is one and a half steps of Run.
            EXPECT_NEAR(tl.spans[name].start, span.start, 0.015f) << c.what << " " << name;
            EXPECT_NEAR(tl.spans[name].end, span.end, 0.015f) << c.what << " " << name;
        }
        EXPECT_FALSE(tl.seq->IsActive());
    }
}

TEST_F(Sequences, InsertDelaysAndLastInsertionTime) {
    float a = 0, b = 0, c = 0;
    auto s = Tweens::NewSequence();
    s->Insert(1, Lin(a, 1, 0.5f));
    EXPECT_FLOAT_EQ(s->LastInsertTime(), 1);
    auto tb = Lin(b, 1, 0.5f);
    tb->SetDelay(0.25f);
    s->Join(tb);  // joins at 1, shifted by its own delay
    EXPECT_FLOAT_EQ(s->LastInsertTime(), 1.25f);
    s->Join(Lin(c, 1, 0.5f));  // so the next join starts with it
    // Both b and c start at 1.25 and last 0.5, which makes 1.75.
    EXPECT_FLOAT_EQ(s->Duration(), 1.75f);
    // One big step to 1.3: a has done 0.3 of its 0.5 s, b and c 0.05 of theirs.
    Run(1, 1.3f);
    EXPECT_FLOAT_EQ(a, 0.6f);
    EXPECT_NEAR(b, 0.1f, 1e-5);
    EXPECT_NEAR(c, 0.1f, 1e-5);

    auto p = Tweens::NewSequence();
    float d = 0;
    // Prepending shifts what is already there: the callback moves from 0 to 0.5 and then to 1.5,
    // which is also the length.
    p->AppendCallback([] {}).PrependInterval(0.5f).Prepend(Lin(d, 1, 1));
    EXPECT_FLOAT_EQ(p->Duration(), 1.5f);
}

TEST_F(Sequences, CallbacksAtZeroRunOnceAtStartAndOrderIsByTime) {
    std::vector<std::string> log;
    auto s = Tweens::NewSequence();
    s->InsertCallback(0.2f, [&] { log.push_back("b"); })
        .InsertCallback(0, [&] { log.push_back("a"); })
        .InsertCallback(0.2f, [&] { log.push_back("c"); });
    Run(1, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    Run(3, 0.1f);
    // The callback at 0 was inserted second but runs first; at equal times the order of insertion
    // decides.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Sequences, CompleteRunsPendingCallbacksInOrder) {
    std::vector<std::string> log;
    float v = 0;
    auto inner = Tweens::NewSequence();
    inner->AppendInterval(0.5f).AppendCallback([&] { log.push_back("inner"); });
    auto s = Tweens::NewSequence();
    s->AppendCallback([&] { log.push_back("first"); })
        .Append(Lin(v, 10, 1))
        .AppendCallback([&] { log.push_back("after move"); })
        .Append(inner)
        .AppendCallback([&] { log.push_back("last"); })
        .OnComplete([&] { log.push_back("complete"); });
    // Stops halfway through the move, when just the first callback has run.
    Run(1, 0.5f);
    EXPECT_FLOAT_EQ(v, 5);
    EXPECT_TRUE(s->Complete());
    EXPECT_FLOAT_EQ(v, 10);
    // The callback inside the nested sequence runs in its place, and OnComplete comes after the
    // whole timeline.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "after move", "inner", "last", "complete"}));
    EXPECT_FALSE(s->IsActive());
}

TEST_F(Sequences, CompleteFromInsideOwnCallbackFinishesInOrder) {
    // A callback that completes its own sequence (a chain restarting on its object) must not run
    // the remaining callbacks twice or out of order.
    std::vector<std::string> log;
    SequencePtr s = Tweens::NewSequence();
    s->AppendCallback([&] { log.push_back("a"); })
        .AppendInterval(0.1f)
        .AppendCallback([&] {
            log.push_back("b");
            s->Complete();
        })
        .AppendInterval(1)
        .AppendCallback([&] { log.push_back("c"); })
        .AppendInterval(1)
        .AppendCallback([&] { log.push_back("d"); });
    // This single step passes a at 0 and b at 0.1. The rest of the log comes from the Complete
    // call inside b, as c lies at 1.1 and d at 2.1.
    Run(1, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));
    // Five more seconds, longer than the timeline, to catch a callback that runs a second time.
    Run(10, 0.5f);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Sequences, CompletingFromACallbackRunsTheOnesAtTheSameInstantAfterIt) {
    // Callbacks placed at the same time as the running one, before and after it, and a tween
    // between them: each runs once, in order; the running one is not run again.
    struct Case {
        const char* name;
        bool kill;  // Kill(true) in place of Complete()
        bool atStart;
    };
    for (Case c : {Case{"complete", false, false}, Case{"kill", true, false}, Case{"at zero", false, true}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        float v = 0;
        SequencePtr s = Tweens::NewSequence();
        // Without the interval the callbacks fall at time 0, so the finisher runs as the sequence
        // starts.
        if (!c.atStart) s->AppendInterval(0.2f);
        s->AppendCallback([&] { log.push_back("before"); })
            .AppendCallback([&] {
                log.push_back("finisher");
                if (c.kill) s->Kill(true);
                else s->Complete();
            })
            .JoinCallback([&] { log.push_back("same instant"); })
            .Join(Lin(v, 4, 1))
            .JoinCallback([&] { log.push_back("after the tween"); })
            .AppendCallback([&] { log.push_back("end"); })
            .OnComplete([&] { log.push_back("complete"); });
        // Half a second is enough to reach the finisher but not the end of the one second tween,
        // so v can be 4 only because the finisher completed it.
        Run(5, 0.1f);
        EXPECT_EQ(log, (std::vector<std::string>{"before", "finisher", "same instant", "after the tween", "end",
                                                 "complete"}));
        EXPECT_FLOAT_EQ(v, 4);
        EXPECT_FALSE(s->IsActive());
    }
}

TEST_F(Sequences, KillWithoutCompletingLeavesValuesAndSkipsCallbacks) {
    float v = 0;
    int calls = 0;
    auto s = Tweens::NewSequence();
    s->Append(Lin(v, 10, 1)).AppendCallback([&] { ++calls; });
    Run(1, 0.3f);
    s->Kill();
    Run(10, 0.3f);
    // 0.3 s of a one second tween to 10: the value stays where the kill found it.
    EXPECT_FLOAT_EQ(v, 3);
    EXPECT_EQ(calls, 0);
}

TEST_F(Sequences, YoyoAndRestartLoopsOfAWholeSequence) {
    float v = 0;
    int calls = 0;
    auto s = Tweens::NewSequence();
    s->Append(Lin(v, 10, 1)).AppendCallback([&] { ++calls; }).SetLoops(3, LoopType::Yoyo);
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        Run(1, 0.5f);
        seen.push_back(v);
    }
    // Three passes of one second, sampled twice each: up, back down, up again.
    EXPECT_EQ(seen, (std::vector<float>{5, 10, 5, 0, 5, 10}));
    // The callback lies at the far end, where pass one ends and pass two begins, and that turn
    // counts once.
    EXPECT_EQ(calls, 2);  // at the turn of the first loop and the end of the third

    Clean();
    float w = 0;
    std::vector<std::string> log;
    auto r = Tweens::NewSequence();
    r->AppendCallback([&] { log.push_back("start"); })
        .Append(Lin(w, 10, 1))
        .SetLoops(2, LoopType::Restart)
        .OnStepComplete([&] { log.push_back("loop"); });
    Run(3, 0.5f);
    EXPECT_FLOAT_EQ(w, 5);
    // At 1.5 s the second loop is half done: the callback at 0 ran at the start of both loops, and
    // the step callback between them.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "loop", "start"}));
}

TEST_F(Sequences, IncrementalLoopsCarryTheChangeOn) {
    float v = 0;
    auto s = Tweens::NewSequence();
    s->Append(Lin(v, 10, 1)).SetLoops(3, LoopType::Incremental);
    Run(5, 0.5f);
    // Each loop starts from where the one before ended: two full loops give 20, and half of the
    // third adds 5.
    EXPECT_FLOAT_EQ(v, 25);
    Run(1, 0.5f);
    EXPECT_FLOAT_EQ(v, 30);
}

TEST_F(Sequences, EaseAppliesToTheWholeTimeline) {
    float a = 0, b = 0;
    auto s = Tweens::NewSequence();
    s->Append(Lin(a, 1, 1)).Append(Lin(b, 1, 1)).SetEase(Ease::InQuad);
    Run(1, 1);  // halfway in time is a quarter of the timeline: 0.5 s
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0);
}

TEST_F(Sequences, StartDelayRewindAndRestart) {
    float v = 0;
    int starts = 0;
    auto s = Tweens::NewSequence();
    s->AppendCallback([&] { ++starts; }).Append(Lin(v, 10, 1)).SetDelay(0.5f).SetAutoKill(false);
    Run(1, 0.4f);
    EXPECT_EQ(starts, 0);
    Run(1, 0.4f);
    EXPECT_EQ(starts, 1);
    // The delay comes off first: 0.8 - 0.5 = 0.3 s into the tween.
    EXPECT_NEAR(v, 3, 1e-4);
    s->Rewind();
    // Rewind puts the value back at once, without waiting for an update.
    EXPECT_FLOAT_EQ(v, 0);
    s->Restart();
    Run(1, 0.4f);
    EXPECT_EQ(starts, 1);  // waits its delay again
    Run(1, 0.2f);
    EXPECT_EQ(starts, 2);  // the callback at 0 runs again after a rewind
    // 0.6 s after the restart, less the delay of 0.5, leaves 0.1 s of the tween.
    EXPECT_NEAR(v, 1, 1e-4);
}

TEST_F(Sequences, EndlessSequenceForcedStopRewindsAndKills) {
    float v = 0;
    auto s = Tweens::NewSequence();
    s->Append(Lin(v, 10, 1)).SetLoops(-1);
    Run(5, 0.5f);
    EXPECT_FLOAT_EQ(v, 5);
    // An endless sequence has no end to jump to, so Complete returns false and the caller stops it
    // by hand. Rewind has to come before Kill, because Kill leaves the values as they stand.
    if (!s->Complete()) {
        s->Rewind();
        s->Kill();
    }
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(Sequences, EmptySequenceEndsAtOnce) {
    bool done = false;
    auto s = Tweens::NewSequence();
    s->OnComplete([&] { done = true; });
    // There is nothing to wait for, but the end still comes with an update, and OnComplete is
    // called as for any other sequence.
    Run(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(Sequences, StartValuesOfLaterStepsAreReadWhenTheyStart) {
    float v = 0;
    auto s = Tweens::NewSequence();
    s->Append(Lin(v, 10, 1)).Append(Lin(v, 0, 1));
    Run(1, 0.5f);
    v = 20;  // the second step starts from whatever the value is when it starts
    // This step crosses the border at 1 s. The first tween finishes and writes 10 over the 20
    // before the second one reads its start value.
    Run(1, 0.75f);
    EXPECT_NEAR(v, 7.5f, 1e-4);  // a quarter of the way back from 10, where the first step ended
}

TEST_F(Sequences, RefusesChangesOnceRunningAndForeignTweens) {
    LogCapture log;
    float v = 0;
    auto s = Tweens::NewSequence();
    s->Append(Lin(v, 1, 1));
    // One update counts as running, and from then on the list of elements is closed.
    Run(1);
    s->Append(Lin(v, 1, 1));
    EXPECT_EQ(s->ElementCount(), 1u);
    auto other = Tweens::NewSequence();
    auto t = Lin(v, 1, 1);
    other->Append(t);
    Tweens::NewSequence()->Append(t);  // already in a sequence
    // One line for each refused Append; neither of them throws.
    EXPECT_EQ(log.Count("Tween sequence"), 2u);
}

TEST_F(Sequences, ChildrenOfADeadTargetStopWritingButTheSequenceGoesOn) {
    bool alive = true;
    float v = 0;
    bool done = false;
    auto s = Tweens::NewSequence();
    auto t = Lin(v, 10, 1);
    // The link is a check that tells whether the target still lives; once it returns false the
    // tween stops writing.
    t->SetLink([&] { return alive; });
    s->Append(t).OnComplete([&] { done = true; });
    Run(1, 0.5f);
    alive = false;
    // Goes on to 1.5 s, past the sequence's end, so done shows that the dead child did not hold it
    // up.
    Run(2, 0.5f);
    EXPECT_FLOAT_EQ(v, 5);
    EXPECT_TRUE(done);
}

TEST_F(Sequences, AJoinedCallbackSequenceRunsWhenThePreviousElementStarts) {
    float v = 0;
    float joinedAt = -1, followedAt = -1;
    SequencePtr s = Tweens::NewSequence();
    s->Append(Lin(v, 1, 1));
    auto joined = Tweens::NewSequence();
    joined->AppendCallback([&] { joinedAt = s->Elapsed(); });
    s->Join(joined).AppendCallback([&] { followedAt = s->Elapsed(); });
    Run(1, 0.1f);
    // The callback sits at 0 but sees 0.1, since Elapsed already holds the end of the step when
    // callbacks run.
    EXPECT_NEAR(joinedAt, 0.1f, 1e-5);  // in the first step, with the tween's start
    EXPECT_LT(followedAt, 0);
    Run(9, 0.1f);
    // The joined sequence has no length, so the next callback still follows the one second tween.
    EXPECT_NEAR(followedAt, 1, 1e-4);
}

TEST_F(Sequences, JoinedStartDelaysAddUpIntoAStagger) {
    std::vector<float> starts;
    SequencePtr s = Tweens::NewSequence();
    for (int i = 0; i < 3; ++i) {
        auto part = Tweens::NewSequence();
        part->AppendCallback([&] { starts.push_back(s->Elapsed()); }).AppendInterval(0.05f).SetDelay(0.2f);
        s->Join(part);
    }
    // Each part joins at the last insertion time and moves it on by its own delay: 0.2, 0.4, 0.6.
    // The last part's 0.05 s interval makes 0.65.
    EXPECT_FLOAT_EQ(s->Duration(), 0.65f);
    Run(70, 0.01f);
    ASSERT_EQ(starts.size(), 3u);
    // A start is seen at the end of a step, so it may read up to one step of 0.01 late.
    EXPECT_NEAR(starts[0], 0.2f, 0.011f);
    EXPECT_NEAR(starts[1], 0.4f, 0.011f);
    EXPECT_NEAR(starts[2], 0.6f, 0.011f);
}

TEST_F(Sequences, LoopsSetBeforeTheStepsStillLoopThemAll) {
    int calls = 0;
    auto s = Tweens::NewSequence();
    // The loop count is set while the sequence is still empty, and must apply to the steps added
    // later: three loops of 0.5 s, done within the 2 s below.
    s->SetLoops(3).AppendInterval(0.5f).AppendCallback([&] { ++calls; });
    Run(20, 0.1f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(Sequences, NestedSequencesKeepTheirOwnLoopsAndRewindWithTheParent) {
    std::vector<std::string> log;
    float v = 0;
    auto inner = Tweens::NewSequence();
    inner->AppendCallback([&] { log.push_back("in"); }).Append(Lin(v, 10, 0.5f)).SetLoops(2);
    auto outer = Tweens::NewSequence();
    // Without SetAutoKill(false) the sequence would be gone at its end and could not restart
    // below.
    outer->Append(inner).AppendCallback([&] { log.push_back("out"); }).SetAutoKill(false);
    // The nested sequence counts with its loops, 2 * 0.5 s.
    EXPECT_FLOAT_EQ(outer->Duration(), 1);
    Run(4, 0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"in", "in", "out"}));
    EXPECT_FLOAT_EQ(v, 10);
    outer->Restart();
    Run(1, 0.25f);
    // The restart also rewound the inner sequence: 0.25 s is half of its first loop.
    EXPECT_FLOAT_EQ(v, 5);
    EXPECT_EQ(log.size(), 4u);  // the inner callback at 0 ran again
}
