#pragma once
// The shipped house on the shipped tables: a fresh engine and game state, the house model on a new
// record, the house documents loaded, and BuildHouse() to place the scene and let it start.

#include <gtest/gtest.h>

#include "boot/GameReset.h"
#include "config/CfgManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/loop/Loop.h"
#include "house/HouseCtl.h"
#include "house/HouseDoc.h"
#include "house/HouseFeature.h"
#include "house/HouseSceneBuilder.h"
#include "state/HouseProxy.h"

namespace house_test {

class HouseSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Clean();
        HouseFeature::Register();
        std::vector<std::string> errors;
        ASSERT_TRUE(CfgManager::LoadFromRoot(HM_ASSETS_DIR, &errors)) << (errors.empty() ? "" : errors[0]);
        PlayerPrefsManager::userData = UserData{};
        HouseProxy::Init();
        std::string error;
        ASSERT_TRUE(house::HouseDocs::LoadFrom(HM_ASSETS_DIR, doc, error)) << error;
        ScheduleHelper::Install();
    }
    void TearDown() override {
        Clean();
        engine::Log::SetEcho(true);
    }
    static void Clean() {
        GameReset::Run();
        HouseProxy::Reset();
        engine::Loop::ResetAll();
    }
    void BuildHouse(float seconds = 1.5f) {
        root = engine::Node::CreateDetached("HouseWorld");
        HouseSceneBuilder::Build(*root, doc);
        root->SetParent(nullptr);
        Advance(seconds);
    }
    static void Advance(float seconds, float dt = 1.f / 60) {
        for (float t = 0; t < seconds; t += dt) engine::Loop::RunFrame(dt);
    }
    static HouseCtl& House() { return *HouseCtl::instance; }

    house::HouseDoc doc;
    engine::Node* root = nullptr;
};

}  // namespace house_test
