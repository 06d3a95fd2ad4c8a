/*
 * Checks tweens whose path is more than a straight line: rotation, punch, shake and jump. A test
 * builds the tween on a Box, whose getter and setter the tween calls, then steps the manager by
 * hand with Run and reads the Box. The fixture empties the manager before and after a test, so
 * nothing carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TweenTestUtil.h"
#include "engine/random/Random.h"

using namespace engine;
using tweentest::TweenTest;

namespace {
struct V3 {
    float x = 0, y = 0, z = 0;
};
struct Box {
    V3 v;
    std::function<V3()> get() {
        return [this] { return v; };
    }
    std::function<void(const V3&)> set() {
        return [this](const V3& x) { v = x; };
    }
};
}  // namespace

using Shapes = TweenTest;

TEST_F(Shapes, RotateModes) {
    struct Case {
        RotateMode mode;
        float start, end, expectedEnd, expectedHalf;
    };
    const Case cases[] = {
        {RotateMode::Fast, 350, 10, 370, 360},          // the short way over 360
        {RotateMode::Fast, 0, 270, -90, -45},           // the short way back
        {RotateMode::FastBeyond360, 0, 720, 720, 360},  // full turns
        {RotateMode::LocalAxisAdd, 30, 90, 120, 75},    // added
    };
    for (const auto& c : cases) {
        Clean();
        Box b{{0, 0, c.start}};
        // Fast wraps the difference: 10 - 350 = -340 becomes +20, so the tween ends at 370, not at
        // 10.
        Tweens::Rotate<V3>(b.get(), b.set(), V3{0, 0, c.end}, 1, c.mode)->SetEase(Ease::Linear);
        Run(1, 0.5f);
        EXPECT_NEAR(b.v.z, c.expectedHalf, 1e-3) << c.start << "->" << c.end;
        Run(1, 0.5f);
        EXPECT_NEAR(b.v.z, c.expectedEnd, 1e-3) << c.start << "->" << c.end;
    }
}

TEST_F(Shapes, PunchGoesOutAndReturnsToTheStart) {
    Box b{{5, 5, 0}};
    auto t = Tweens::Punch<V3>(b.get(), b.set(), V3{0, 10, 0}, 1, 10, 0.5f);
    float peak = 0, trough = 100;
    // 1010 steps of 0.001 s make 1.01 s, a little over the duration, so rounding in the summed
    // time can't leave the tween unfinished.
    for (int i = 0; i < 1010; ++i) {
        Run(1, 0.001f);
        peak = std::max(peak, b.v.y);
        trough = std::min(trough, b.v.y);
        EXPECT_FLOAT_EQ(b.v.x, 5);
    }
    EXPECT_NEAR(peak, 15, 0.01f);      // full strength out
    EXPECT_NEAR(trough, 0.5f, 0.01f);  // back past the start by the elasticity of the faded strength
    EXPECT_FLOAT_EQ(b.v.y, 5);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(Shapes, ShakeStaysWithinStrengthFadesAndEndsAtTheStart) {
    Random::InitState(7);
    Box b{{100, 100, 0}};
    Tweens::Shake<V3>(b.get(), b.set(), V3{10, 10, 0}, 1, 10, 90, true);
    float early = 0, late = 0;
    for (int i = 0; i < 101; ++i) {
        Run(1, 0.01f);
        float d = std::hypot(b.v.x - 100, b.v.y - 100);
        // The bound is on the length of the offset, not on the two axes apart: 10 on both would
        // give about 14.1.
        EXPECT_LE(d, 10.01f);
        if (i < 30) early = std::max(early, d);
        if (i >= 70) late = std::max(late, d);
    }
    EXPECT_GT(early, late);  // fades out
    EXPECT_FLOAT_EQ(b.v.x, 100);
    EXPECT_FLOAT_EQ(b.v.y, 100);
}

TEST_F(Shapes, JumpArcsAndLands) {
    Box b{{0, 0, 0}};
    auto s = Tweens::Jump<V3>(b.get(), b.set(), V3{100, 20, 0}, 50, 2, 1);
    s->SetEase(Ease::Linear);
    Run(1, 0.25f);  // top of the first arc
    EXPECT_NEAR(b.v.x, 25, 1e-3);
    // At a quarter of the way OutQuad gives 1 - 0.75 * 0.75 = 0.4375, so y is 8.75 of the climb
    // plus the full 50 of the jump.
    EXPECT_NEAR(b.v.y, 20 * EaseValue(Ease::OutQuad, 0.25f) + 50, 1e-3);
    Run(1, 0.25f);  // between the arcs, on the way to the end height
    EXPECT_NEAR(b.v.y, 20 * 0.75f, 1e-3);
    Run(2, 0.25f);
    EXPECT_FLOAT_EQ(b.v.x, 100);
    EXPECT_FLOAT_EQ(b.v.y, 20);
}
