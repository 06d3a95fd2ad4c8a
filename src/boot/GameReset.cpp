/*
 * A straight run of static resets lets Main::Boot work again in the same process. The order
 * matters at the end, where the save record is rebuilt after the clock and the save manager have
 * been reset.
 */
#include "boot/GameReset.h"

#include "boot/GameFeatures.h"
#include "boot/Main.h"
#include "config/CfgManager.h"
#include "core/audio/AudioManager.h"
#include "core/events/ListenerManager.h"
#include "core/platform/AnalyticsSink.h"
#include "core/platform/GameConfig.h"
#include "core/platform/Platform.h"
#include "core/runtime/BootFeatures.h"
#include "core/runtime/GameHooks.h"
#include "core/runtime/ResetList.h"
#include "core/runtime/TravelTick.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/save/SaveCheck.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "core/time/TimeScaleReasons.h"
#include "core/util/ObjPool.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/UIHooks.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/GuideBtn.h"

void GameReset::Run() {
    ResetList::RunAll();
    // Clears the registered flag; left set, the next Main::Boot would take the features as already
    // registered and add none of them.
    GameFeatures::Reset();
    Main::Reset();
    ViewManager::Reset();
    ViewLayouts::Reset();
    ToastManager::Reset();
    UIHooks::Reset();
    GuideBtn::Reset();
    CfgManager::Reset();
    TimeHelper::Reset();
    Platform::Reset();
    AudioManager::Reset();
    GameConfig::Reset();
    AnalyticsSink::Reset();
    TimeScaleReasons::Reset();
    PlayerPrefsManager::Reset();
    SaveCheck::Reset();
    ScheduleHelper::Reset();
    TravelTick::Reset();
    // Main::Reset above has already removed the boot's two handlers by key, so it does not depend
    // on this call.
    ListenerManager::Reset();
    GameHooks::Reset();
    BootFeatures::Reset();
    ObjPool::Reset();
    // Built on the reset clock: the placeholder record of a fresh process.
    PlayerPrefsManager::userData = UserData{};
}
