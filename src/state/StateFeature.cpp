#include "state/StateFeature.h"

#include "core/platform/GameConfig.h"
#include "core/runtime/BootFeatures.h"
#include "core/runtime/GameHooks.h"
#include "core/runtime/ResetList.h"
#include "state/HouseProxy.h"
#include "state/VitalityProxy.h"

void StateFeature::Register() {
    GameHooks::SetInit(InitSlot::VitalityProxy, &VitalityProxy::Init);
    GameHooks::SetInit(InitSlot::HouseProxy, &HouseProxy::Init);
    GameHooks::SetSecond(SecondSlot::HouseProxy_SecondUpdate, &HouseProxy::SecondUpdate);
    // The debug panel's "open everything", only while a debug switch is on.
    BootFeatures::calls.unlockHouse = [] {
        if (GameConfig::instance.Debug || GameConfig::instance.Debug2) HouseProxy::UnlockHouse();
    };
    ResetList::Add(&StateFeature::Reset);
}

void StateFeature::Reset() {
    VitalityProxy::Reset();
    HouseProxy::Reset();
}
