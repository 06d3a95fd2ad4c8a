#include "state/StateFeature.h"

#include "core/runtime/GameHooks.h"
#include "core/runtime/ResetList.h"
#include "state/VitalityProxy.h"

void StateFeature::Register() {
    GameHooks::SetInit(InitSlot::VitalityProxy, &VitalityProxy::Init);
    ResetList::Add(&StateFeature::Reset);
}

void StateFeature::Reset() {
    VitalityProxy::Reset();
}
