#include "jobs/JobsFeature.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/BootFeatures.h"
#include "core/runtime/GameHooks.h"
#include "core/runtime/ResetList.h"
#include "core/runtime/TravelTick.h"
#include "jobs/JobsHooks.h"
#include "jobs/SecretaryProxy.h"
#include "jobs/WorkNodeProxy.h"
#include "jobs/WorkingDataProxy.h"
#include "jobs/WorkView.h"
#include "jobs/WorkingPopView.h"
#include "jobs/WorkingView.h"
#include "state/StateHooks.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/frame/ViewManager.h"

namespace {

const char kListener = 0;  // the feature's identity on the event bus

void Hear(GEventType e, const char* op, void (*fn)()) {
    ListenerManager::Add(e, {{&kListener, op}, [fn](const EventArgs&) { fn(); }}, &kListener);
}

// A good clock read: a run under way is caught up from its stamp (the time away shows up here when
// the read answers after the travel tick restarted), and the secretary's stamp is renewed so the
// correction is not taken off the hire.
void OnClockRead() {
    WorkingDataProxy::CatchUp();
    SecretaryProxy::RenewStamp();
}

// The secretary's job pulse: the cut is the model's own, made once whatever window is shown.
void OnWorkPulse() {
    WorkingDataProxy::SecretarySpeedUp();
}

}  // namespace

void JobsFeature::Register() {
    GameHooks::SetTravelStart(TravelStartSlot::SecretaryProxy_Resume, &SecretaryProxy::Resume);
    GameHooks::SetTravelStart(TravelStartSlot::WorkingDataProxy_CatchUp, &WorkingDataProxy::CatchUp);
    GameHooks::SetTravelStart(TravelStartSlot::WorkNodeProxy_StartHangUpDataCalculate,
                              &WorkNodeProxy::StartHangUpDataCalculate);
    GameHooks::SetTravelSecond(TravelSecondSlot::WorkingDataProxy_UpdateTimeLeft,
                               [] { WorkingDataProxy::UpdateTimeLeft(1); });
    GameHooks::SetTravelSecond(TravelSecondSlot::SecretaryProxy_UpdateSecretaryData,
                               [] { SecretaryProxy::UpdateSecretaryData(1); });
    GameHooks::SetTravelSecond(TravelSecondSlot::WorkNodeProxy_UpdateHangUpdata,
                               [] { WorkNodeProxy::UpdateHangUpdata(1); });
    GameHooks::SetTravelSecond(TravelSecondSlot::SecretaryProxy_UpdateSecretary,
                               [] { SecretaryProxy::UpdateSecretary(); });
    TravelTick::Install();
    Hear(GEventType::NetTimeOK, "JobsFeature::OnClockRead", &OnClockRead);
    Hear(GEventType::SecretaryWorkSpeedUp, "JobsFeature::OnWorkPulse", &OnWorkPulse);

    StateHooks::workLevel = &WorkingDataProxy::GetWorkLevel;
    StateHooks::workUnlocked = &WorkingDataProxy::IsWorkUnlock;
    StateHooks::needMoodPopWindow = &WorkingDataProxy::GetNeedMoodPopWindow;
    StateHooks::moodNearRange = &WorkingDataProxy::GetMoodNearRange;
    StateHooks::moodMultiply = &WorkingDataProxy::GetMoodMultiply;
    CfgManager::SetLimitTextSources({nullptr, &WorkingDataProxy::GetWorkLevel, &SecretaryProxy::GetLimitCount});
    JobsHooks::workViewOnTop = &ViewManager::IsWorkViewOnTop;
    BootFeatures::calls.maxHangupReward = &WorkNodeProxy::SetMaxHangupReward;
    ViewLayouts::Add(ViewType::WorkView, &WorkView::BuildLayout);
    ViewLayouts::Add(ViewType::WorkingView, &WorkingView::BuildLayout);
    ViewLayouts::Add(ViewType::WorkingPopView, &WorkingPopView::BuildLayout);
    ResetList::Add(&JobsFeature::Reset);
}

void JobsFeature::Reset() {
    JobsHooks::Reset();
}
