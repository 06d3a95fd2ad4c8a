#pragma once
// Test fixture for the game's features: every test starts and ends on a fresh game (tweens, every
// model, hook and window by the one reset, the UI), with the log echo off, and owns the headless
// driver it makes with StartDriver. StartShipped starts a new save on the shipped tables.

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "boot/GameReset.h"
#include "core/runtime/GameHooks.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "main/MainFeature.h"
#include "state/StateFeature.h"
#include "support/TableOverlay.h"
#include "ui/frame/MainCanvas.h"

namespace hmtest {

class GameTest : public ::testing::Test {
protected:
    static constexpr double kNow = 1798351200;  // 2026-12-27 06:00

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

    // The shipped tables with `extra` laid over them, the player-state models, `features` and the
    // main screen's windows (the get-more popup) registered, the main canvas, a new save at kNow
    // after its model Inits, one frame and the first tick.
    void StartShipped(const std::map<std::string, std::string>& extra, std::initializer_list<void (*)()> features) {
        ASSERT_TRUE(LoadShippedOver(extra));
        StartDriver();
        StateFeature::Register();
        for (auto reg : features) reg();
        MainFeature::Register();
        MainCanvas::Create();
        TimeHelper::netTimeStamp = kNow;
        GameHooks::RunInits();
        driver->Step();
        GameHooks::RunSecond();
    }

    std::unique_ptr<engine::Driver> driver;
};

}  // namespace hmtest
