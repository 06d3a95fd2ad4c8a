#pragma once
// Puts every static service these tests touch back to its start state, before and after each test.

#include <gtest/gtest.h>

#include "boot/GameReset.h"
#include "boot/LoadingController.h"
#include "core/audio/AudioManager.h"
#include "core/platform/AnalyticsSink.h"
#include "core/platform/GameConfig.h"
#include "core/platform/Platform.h"
#include "core/time/TimeHelper.h"
#include "core/time/TimeScaleReasons.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameHooks.h"
#include "engine/net/Http.h"
#include "engine/net/Reachability.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"

inline void ResetBootServices() {
    GameReset::Run();
    engine::Audio::Reset();
    engine::Assets::Reset();
    engine::Http::Reset();
    engine::Reachability::Reset();
    engine::FrameHooks::Clear();
    engine::Time::Reset();
    engine::DeviceClock::Set(nullptr);
}

class BootTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        ResetBootServices();
    }
    void TearDown() override { ResetBootServices(); }

    // One frame of `dt` real seconds, running the Update-phase hooks.
    static void Frame(double dt) {
        engine::Time::BeginFrame(dt);
        engine::FrameHooks::Run(engine::FramePhase::Update);
    }
};
