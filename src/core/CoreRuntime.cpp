#include "core/CoreRuntime.h"

#include "core/GameHooks.h"
#include "core/ListenerManager.h"
#include "core/ObjPool.h"
#include "core/PlayerPrefsManager.h"
#include "core/ScheduleHelper.h"
#include "core/TimeHelper.h"
#include "core/VitalityProxy.h"

void CoreRuntime::Reset() {
    PlayerPrefsManager::Reset();
    VitalityProxy::Reset();
    ScheduleHelper::Reset();
    ListenerManager::Reset();
    GameHooks::Reset();
    ObjPool::Reset();
    PlayerPrefsManager::userData =
        UserData{};  // built on the reset clock: the placeholder of a fresh process
}
