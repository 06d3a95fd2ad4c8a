#include "core/runtime/CoreRuntime.h"

#include "core/runtime/GameHooks.h"
#include "core/events/ListenerManager.h"
#include "core/util/ObjPool.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "state/VitalityProxy.h"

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
