#include "core/CoreRuntime.h"

#include "core/GameClock.h"
#include "core/GameHooks.h"
#include "core/GameRandom.h"
#include "core/ListenerManager.h"
#include "core/MathHelper.h"
#include "core/PlayerPrefsManager.h"
#include "core/ScheduleHelper.h"
#include "core/VitalityProxy.h"

void CoreRuntime::Reset() {
    PlayerPrefsManager::Reset();
    VitalityProxy::Reset();
    ScheduleHelper::Reset();
    ListenerManager::Reset();
    GameHooks::Reset();
    GameClock::Reset();
    GameRandom::Reset();
    MathHelper::Reset();
    PlayerPrefsManager::userData =
        UserData{};  // built on the reset clock: the placeholder of a fresh process
}
