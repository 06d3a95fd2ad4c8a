#pragma once
// Shared helpers for the tween tests: a clean manager per test and fixed-step running, bare or on
// top of a fresh engine for the node and UI tweens.

#include <gtest/gtest.h>

#include "engine/loop/FrameHooks.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace tweentest {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() {
        engine::Tweens::Reset();
        engine::FrameHooks::Clear();
        engine::Time::Reset();
    }
    // Steps the manager `steps` times by dt (scaled and unscaled alike).
    static void Run(int steps, float dt = 0.1f) {
        for (int i = 0; i < steps; ++i) engine::Tweens::Update(dt, dt);
    }
    // A float tween over `v` with a linear ease.
    static engine::TweenerPtr<float> Lin(float& v, float to, float duration) {
        auto t = engine::Tweens::To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, to, duration);
        t->SetEase(engine::Ease::Linear);
        return t;
    }
};

// A fresh engine scene with an empty tween manager, for tweens that drive nodes and UI.
class SceneTweenTest : public hmtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Tweens::Reset();
    }
    void TearDown() override {
        engine::Tweens::Reset();
        EngineTest::TearDown();
    }
};

}  // namespace tweentest
