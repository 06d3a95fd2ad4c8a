#pragma once
// Shared set-up of the content-table tests: a clean store, the small fixture set, frame stepping.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "boot/GameReset.h"
#include "config/CfgFile.h"
#include "config/CfgManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/loop/Loop.h"
#include "engine/time/Time.h"

inline const std::filesystem::path kCfgFixture = std::filesystem::path(HM_FIXTURES_DIR) / "cfg";

class CfgTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Clean();
    }
    void TearDown() override {
        Clean();
        engine::Assets::SetRoot("assets");
    }
    static void Clean() {
        GameReset::Run();
        engine::Loop::ResetAll();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Loop::RunFrame(1.0 / 60);
    }

    // Starts the load by address and runs `frames` frames; how often the load's callback ran.
    static int InitAndRun(int frames) {
        auto calls = std::make_shared<int>(0);
        CfgManager::Init([calls] { ++*calls; });
        Frames(frames);
        return *calls;
    }

    static std::string ReadFixture(const std::string& file) {
        return CfgFile::Read(kCfgFixture / "Cfg" / "Auto" / file).value_or("");
    }

    // Loads the fixture set at once, with some files replaced by the given texts.
    static void LoadFixture(const std::map<std::string, std::string>& replaced = {}) {
        std::vector<std::string> errors;
        bool ok = CfgManager::LoadFromTexts(
            [&](const CfgTableDef& def) -> std::optional<std::string> {
                auto it = replaced.find(def.file);
                return it != replaced.end() ? it->second : ReadFixture(def.file);
            },
            &errors);
        ASSERT_TRUE(ok) << (errors.empty() ? "" : errors[0]);
    }

    // A copy of the fixture set in a temporary folder, for tests that break a file.
    std::filesystem::path CopyFixture() {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() /
            ("hm_cfg_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Cfg");
        std::filesystem::copy(kCfgFixture / "Cfg" / "Auto", dir / "Cfg" / "Auto");
        temp_ = dir;
        return dir;
    }
    ~CfgTest() override {
        if (!temp_.empty()) std::filesystem::remove_all(temp_);
    }

private:
    std::filesystem::path temp_;
};
