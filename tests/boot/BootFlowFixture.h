#pragma once
// A headless driver and the boot's static state back at their start, before and after each test.

#include <gtest/gtest.h>

#include <memory>

#include "boot/GameReset.h"
#include "boot/Main.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/testing/Driver.h"

// The fixture content is too small for a house (its tables name no full one), and a house that
// cannot be built stops the start: boots on it take an empty house scene instead.
inline void EmptyHouseScene() {
    engine::Assets::RegisterTemplate(Main::kHouseSceneAddress, [](engine::Node&) {});
}

class BootDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        driver = std::make_unique<engine::Driver>(engine::RenderBackend::None);
        GameReset::Run();
    }
    void TearDown() override {
        driver.reset();
        GameReset::Run();
        engine::Log::SetEcho(true);
    }

    std::unique_ptr<engine::Driver> driver;
};
