#include "jobs/JobsFeature.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/GameHooks.h"
#include "core/runtime/ResetList.h"
#include "jobs/HouseworkProxy.h"
#include "jobs/UpgradeHooks.h"
#include "jobs/UpgradeProxy.h"
#include "jobs/UpgradeView.h"
#include "state/StateHooks.h"
#include "ui/frame/ViewLayouts.h"

namespace {

const char kPromoteListener = 0;  // the promote model's identity on the event bus

// The secretary's promote pulse: the cut is the model's own, made once whatever window is shown.
void OnPromotePulse() {
    int seconds = 0;
    if (UpgradeHooks::pulseSeconds) {
        seconds = UpgradeHooks::pulseSeconds();
    } else if (const SecretaryCfg* row = CfgManager::GetCfg<SecretaryCfg>(3, false)) {
        seconds = row->Condition1;
    }
    UpgradeProxy::RedeceSpeedUpTime(seconds);
}

void RegisterPromote() {
    GameHooks::SetInit(InitSlot::UpgradeProxy, &UpgradeProxy::Init);
    GameHooks::SetSecond(SecondSlot::UpgradeProxy_RefreshTime, &UpgradeProxy::RefreshTime);
    ListenerManager::Add(GEventType::NetTimeOK,
                         {{&kPromoteListener, "UpgradeProxy::InitTime"}, [](const EventArgs&) { UpgradeProxy::InitTime(); }},
                         &kPromoteListener);
    ListenerManager::Add(GEventType::SecretaryUpgradeSpeedUp,
                         {{&kPromoteListener, "JobsFeature::OnPromotePulse"}, [](const EventArgs&) { OnPromotePulse(); }},
                         &kPromoteListener);
    StateHooks::refreshUpgradeUnlock = &UpgradeProxy::RefreshUnlockData;
    ViewLayouts::Add(ViewType::UpgradeView, &UpgradeView::BuildLayout);
}

void RegisterHousework() {
    GameHooks::SetInit(InitSlot::HouseworkProxy, &HouseworkProxy::Init);
    GameHooks::SetSecond(SecondSlot::HouseworkProxy_SecondUpdate, &HouseworkProxy::SecondUpdate);
    GameHooks::SetDayReset(DayResetSlot::HouseworkProxy_DayReset, &HouseworkProxy::DayReset);
}

}  // namespace

void JobsFeature::Register() {
    RegisterPromote();
    RegisterHousework();
    ResetList::Add(&JobsFeature::Reset);
}

void JobsFeature::Reset() {
    UpgradeProxy::Reset();
    HouseworkProxy::Reset();
}
