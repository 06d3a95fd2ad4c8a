#pragma once
// Test fixture for the game's features: every test starts and ends on a fresh game (tweens, every
// model, hook and window by the one reset, the UI), with the log echo off, and owns the headless
// driver it makes with StartDriver.

#include <gtest/gtest.h>

#include <memory>

#include "boot/GameReset.h"
#include "engine/core/Log.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"

namespace hmtest {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        ResetStatics();
    }
    void TearDown() override {
        driver.reset();
        ResetStatics();
        engine::Log::SetEcho(true);
    }
    static void ResetStatics() {
        engine::Tweens::Reset();
        GameReset::Run();
        engine::Ui::Reset();
    }
    // A driver that draws nothing; the test fails when it cannot start.
    void StartDriver() {
        driver = std::make_unique<engine::Driver>(engine::RenderBackend::None);
        ASSERT_TRUE(driver->ok());
    }

    std::unique_ptr<engine::Driver> driver;
};

}  // namespace hmtest
