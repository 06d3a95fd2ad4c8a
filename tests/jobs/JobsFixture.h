#pragma once
// Shared set-up of the job tests: the shipped tables (with test tables laid over them where a case
// needs its own), a new save record on a valid clock, a seeded random source, a sink that records
// what the models send out, and the player-state and job models registered as the game does.

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "boot/GameReset.h"
#include "config/CfgFile.h"
#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/GameHooks.h"
#include "core/runtime/TravelTick.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/loop/Loop.h"
#include "engine/random/Random.h"
#include "jobs/JobsFeature.h"
#include "jobs/JobsHooks.h"
#include "jobs/SecretaryProxy.h"
#include "jobs/WorkNodeProxy.h"
#include "jobs/WorkingDataProxy.h"
#include "state/AttType.h"
#include "state/CommonProxy.h"
#include "state/CurrencyProxy.h"
#include "state/HouseProxy.h"
#include "state/ItemProxy.h"
#include "state/RewardData.h"
#include "state/RewardSession.h"
#include "state/RoleProxy.h"
#include "state/StateFeature.h"
#include "state/StateSink.h"
#include "support/RecordingSink.h"
#include "support/TableOverlay.h"

namespace jobstest {

using hmtest::RecordingSink;

class JobsTest : public ::testing::Test {
protected:
    static constexpr double kNow = 1'800'000'000;

    void SetUp() override {
        engine::Log::SetEcho(false);
        ResetAll();
        engine::Random::InitState(7);
        TimeHelper::netTimeStamp = kNow;
        TimeHelper::IsTimeOK = true;
        StateSink::Set(&sink);
        PlayerPrefsManager::userData.SaveFlag = 1;
        ListenerManager::Add(GEventType::TaskCountAdd, {{this, "tasks"}, [this](const EventArgs& a) {
                                 tasks.push_back({EventArg<int>(a, 0), EventArg<int>(a, 1), EventArg<int>(a, 2)});
                             }});
    }
    void TearDown() override {
        StateSink::Set(nullptr);
        ResetAll();
        engine::Log::SetEcho(true);
    }
    static void ResetAll() {
        GameReset::Run();
        engine::Loop::ResetAll();
        StateFeature::Register();
        JobsFeature::Register();
    }

    // The shipped tables with `extra` (file name to its text) laid over them, then the models'
    // Inits in the boot's order on a new save.
    void Boot(const std::map<std::string, std::string>& extra = {}) {
        ASSERT_TRUE(hmtest::LoadShippedOver(extra));
        ItemProxy::Init();
        HouseProxy::Init();
        RoleProxy::Init();
        CommonProxy::Init();
        CurrencyProxy::Init();
        ScheduleHelper::Update(0);
        PlayerPrefsManager::needSave = false;
    }

    // A shipped table's generated text (to lay test rows over it).
    static std::string Shipped(const std::string& file) {
        return CfgFile::Read(std::filesystem::path(HM_ASSETS_DIR) / "Cfg" / "Auto" / file).value_or("");
    }

    // `n` seconds of play: the clock, then the travel tick's per-second steps.
    static void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            TimeHelper::netTimeStamp += 1;
            TravelTick::Tick();
        }
    }
    // Focus lost, `seconds` away, focus back: the travel tick stops and restarts with its catch-up.
    static void Away(double seconds) {
        ListenerManager::Trigger(GEventType::FeatureTicksStop);
        TimeHelper::netTimeStamp += seconds;
        ListenerManager::Trigger(GEventType::FeatureTicksStart);
    }
    static void StartJob(int id) {
        const WorkCfg* cfg = CfgManager::GetCfg<WorkCfg>(id);
        ASSERT_NE(cfg, nullptr);
        ASSERT_TRUE(WorkingDataProxy::StartWorking(WorkNodeProxy::MakeCard(*cfg)));
    }
    // The reward popup as it opens and closes: its grants and callbacks.
    void PayThroughPopup() {
        const RewardData* d = sink.LastReward();
        ASSERT_NE(d, nullptr);
        RewardSession s(*d);
        s.Open();
        s.End();
    }

    static UserData& Data() { return PlayerPrefsManager::userData; }
    static int Att(AttType t) { return RoleProxy::GetAtt(t); }
    int TaskCount(int type) const {
        int n = 0;
        for (const auto& t : tasks) n += t[0] == type;
        return n;
    }

    RecordingSink sink;
    std::vector<std::array<int, 3>> tasks;
};

}  // namespace jobstest
