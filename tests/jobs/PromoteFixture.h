#pragma once
// The promote and housework models on the shipped content: a fresh save record, the clock at a fixed
// stamp, a seeded random source, a sink that records windows and toasts, and the models' Inits in
// the boot's order. Restart() stores the record as the game would and boots again on it.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "boot/GameReset.h"
#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/loop/Loop.h"
#include "engine/random/Random.h"
#include "jobs/HouseworkProxy.h"
#include "jobs/JobsFeature.h"
#include "jobs/UpgradeProxy.h"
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

namespace jobs_test {

using Sink = hmtest::RecordingSink;

class JobsTest : public ::testing::Test {
protected:
    static constexpr double kNow = 1'800'000'000;

    void SetUp() override {
        engine::Log::SetEcho(false);
        Boot(kNow);
        PlayerPrefsManager::userData.SaveFlag = 1;
    }
    void TearDown() override {
        StateSink::Set(nullptr);
        Reset();
        engine::Log::SetEcho(true);
    }
    static void Reset() {
        GameReset::Run();
        engine::Loop::ResetAll();
    }
    void Boot(double now, const UserData* record = nullptr) {
        Reset();
        if (record) PlayerPrefsManager::userData = *record;
        TimeHelper::netTimeStamp = now;
        StateSink::Set(&sink);
        engine::Random::InitState(11);
        StateFeature::Register();
        JobsFeature::Register();
        std::vector<std::string> errors;
        ASSERT_TRUE(CfgManager::LoadFromRoot(HM_ASSETS_DIR, &errors)) << (errors.empty() ? "" : errors[0]);
        ItemProxy::Init();
        HouseProxy::Init();
        RoleProxy::Init();
        HouseworkProxy::Init();
        UpgradeProxy::Init();
        CommonProxy::Init();
        CurrencyProxy::Init();
        ScheduleHelper::Update(0);
        PlayerPrefsManager::userData.IsNewPlayer = false;
    }
    // The record stored and read back, then a new process booting on it at the clock `now`.
    void Restart(double now) {
        std::string json = PlayerPrefsManager::userData.ToJson();
        std::optional<UserData> back = UserData::FromJson(json);
        ASSERT_TRUE(back.has_value());
        Boot(now, &*back);
    }
    // One game tick of these models, the clock one second on.
    static void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            TimeHelper::netTimeStamp += 1;
            UpgradeProxy::RefreshTime();
            HouseworkProxy::SecondUpdate();
        }
    }
    static UpgradeInfo& Info() { return PlayerPrefsManager::userData.upgradeInfo; }
    static int Att(AttType t) { return RoleProxy::GetAtt(t); }

    Sink sink;
};

}  // namespace jobs_test
