#pragma once
// A headless game with the shipped tables (test rows laid over them), the main canvas, the
// player-state models on a new save and the live operations feature registered.

#include <map>
#include <string>

#include "core/runtime/GameHooks.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/TimeHelper.h"
#include "liveops/LiveopsFeature.h"
#include "support/GameFixture.h"
#include "ui/frame/ViewManager.h"

namespace liveops {

class LiveopsTest : public hmtest::GameTest {
protected:
    // The shipped tables with `extra` laid over them, the models on a new save, the first tick.
    void Start(const std::map<std::string, std::string>& extra = {}) {
        StartShipped(extra, {&LiveopsFeature::Register});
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
