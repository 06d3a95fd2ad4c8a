// The reward popup in the running game: the real boot on the shipped content, two rewards opened in
// one frame, Got pressed on each popup in turn through the headless driver.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "boot/GameReset.h"
#include "boot/LoadingView.h"
#include "boot/Main.h"
#include "core/platform/GameConfig.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/TimeHelper.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/Driver.h"
#include "state/RewardData.h"
#include "support/LoopbackServers.h"
#include "ui/frame/ViewManager.h"

namespace {

class RewardInGame : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        GameReset::Run();
        driver = std::make_unique<engine::Driver>(engine::RenderBackend::None);
        engine::Assets::SetRoot(HM_ASSETS_DIR);
        engine::KeyValueStore::SetDefault(engine::KeyValueStore::Open(":memory:"));
        TimeHelper::SetTimePage(server.Url());
        GameConfig::instance.isGuide = false;  // the tutorial's blocker would take the taps
    }
    void TearDown() override {
        driver.reset();
        GameReset::Run();
        engine::KeyValueStore::SetDefault(nullptr);
        engine::Assets::SetRoot("assets");
        engine::Log::SetEcho(true);
    }
    // Boots to the start button and presses it.
    void Play() {
        Main::Boot();
        for (int i = 0; i < 40 && !(LoadingView::instance && LoadingView::instance->StartButtonShown()); ++i) {
            driver->Step(1, 0.25);
            auto start = std::chrono::steady_clock::now();
            while (TimeHelper::Reading() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
                driver->Step(1, 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        ASSERT_TRUE(driver->Tap("#StartBtnObj"));
        driver->Advance(0.5);
        ASSERT_TRUE(driver->Tap("#SkipBtnObj"));  // a new save's opening comic, and its clouds
        driver->Advance(1.5);
    }
    static RewardData Reward(int dropId) {
        RewardData d;
        d.isBusiness = true;
        d.rewardId = {dropId};
        d.rewardTitle = "测试收益";
        return d;
    }

    std::unique_ptr<engine::Driver> driver;
    TimePageServer server{{{"Date", "Sun, 27 Dec 2026 06:00:00 GMT"}}};
};

TEST_F(RewardInGame, TwoRewardsOpenedTogetherAreEachCountedOnce) {
    Play();
    const UserData& d = PlayerPrefsManager::userData;
    double money = d.money, diamond = d.diamond;
    ViewManager::OpenView(ViewType::CommonRewardView, {Reward(5001)});  // 500 money at house level 1
    ViewManager::OpenView(ViewType::CommonRewardView, {Reward(5002)});  // 10 diamonds
    driver->Advance(0.5);
    ASSERT_TRUE(driver->Tap("#GotBtn"));
    driver->Advance(0.5);
    ASSERT_TRUE(driver->Tap("#GotBtn"));
    driver->Advance(0.5);
    EXPECT_EQ(d.money, money + 500);
    EXPECT_EQ(d.diamond, diamond + 10);
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::CommonRewardView));
    driver->Advance(2);
    EXPECT_EQ(d.money, money + 500);
    EXPECT_EQ(d.diamond, diamond + 10);
}

}  // namespace
