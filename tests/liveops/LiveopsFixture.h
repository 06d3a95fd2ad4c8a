#pragma once
// A headless game with the shipped tables (test rows laid over them), the main canvas, the
// player-state models on a new save and the live operations feature registered.

#include <map>
#include <string>

#include "config/CfgManager.h"
#include "core/runtime/GameHooks.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/TimeHelper.h"
#include "liveops/LiveopsFeature.h"
#include "main/MainFeature.h"
#include "state/StateFeature.h"
#include "support/GameFixture.h"
#include "support/TableOverlay.h"
#include "ui/frame/MainCanvas.h"
#include "ui/frame/ViewManager.h"

namespace liveops {

class LiveopsTest : public hmtest::GameTest {
protected:
    static constexpr double kNow = 1798351200;  // 2026-12-27 06:00

    // The shipped tables with `extra` laid over them, the models on a new save, the first tick.
    void Start(const std::map<std::string, std::string>& extra = {}) {
        ASSERT_TRUE(hmtest::LoadShippedOver(extra));
        StartDriver();
        StateFeature::Register();
        LiveopsFeature::Register();
        MainFeature::Register();  // the get-more popup
        MainCanvas::Create();
        TimeHelper::netTimeStamp = kNow;
        GameHooks::RunInits();
        driver->Step();
        GameHooks::RunSecond();
    }
    // Moves the clock and runs `ticks` game ticks, one second apart.
    static void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            TimeHelper::netTimeStamp += 1;
            GameHooks::RunSecond();
        }
    }
    static LotteryInfo& Info() { return PlayerPrefsManager::userData.lotteryInfo; }
};

}  // namespace liveops
