/*
 * Connects the job, secretary, promote and housework models to the game: Register stores their
 * functions in tick slots, state hooks, event listeners and view layouts, and the game calls them
 * from there. The secretary's pulses take two steps: the travel second runs
 * SecretaryProxy::UpdateSecretaryData, which triggers an event, and a handler here passes it to
 * the job or promote model. That keeps SecretaryProxy from calling either model to make the cut.
 * Reset undoes just part of this wiring and also resets the promote and housework models.
 */
#include "jobs/JobsFeature.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/BootFeatures.h"
#include "core/runtime/GameHooks.h"
#include "core/runtime/ResetList.h"
#include "core/runtime/TravelTick.h"
#include "jobs/HouseworkProxy.h"
#include "jobs/JobsHooks.h"
#include "jobs/JobsRecordCheck.h"
#include "jobs/SecretaryProxy.h"
#include "jobs/SecretaryView.h"
#include "jobs/UpgradeProxy.h"
#include "jobs/UpgradeView.h"
#include "jobs/WorkNodeProxy.h"
#include "jobs/WorkingDataProxy.h"
#include "jobs/WorkView.h"
#include "jobs/WorkingPopView.h"
#include "jobs/WorkingView.h"
#include "state/StateHooks.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/GuideBtn.h"

namespace {

// The identities on the event bus (one handler per identity and event): the job models', the promote's.
const char kListener = 0;
// The addresses serve as the identities, so it does not matter that both hold 0. Two are needed
// because NetTimeOK is heard twice, by OnClockRead and by UpgradeProxy::InitTime.
const char kPromoteListener = 0;

// Adapts a plain function to the event bus and drops the event's arguments, so a handler added
// here must read what it needs from the models. The pointer is captured by value because the
// handler outlives this call.
void Hear(GEventType e, const char* op, void (*fn)(), const void* listener = &kListener) {
    ListenerManager::Add(e, {{listener, op}, [fn](const EventArgs&) { fn(); }}, listener);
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

// The secretary's promote pulse, the same way; the promote tab only animates.
void OnPromotePulse() {
    // The amount is read from the table at each pulse and is 0 when the skill's row is missing.
    UpgradeProxy::RedeceSpeedUpTime(SecretaryProxy::GetUpgradeSpeedupSubTime());
}

// The promote counts on the game second, unlike the job, whose time runs on the travel second. Its
// secretary pulse still starts from the travel second, so the two reach UpgradeProxy from
// different ticks.
void RegisterPromote() {
    GameHooks::SetInit(InitSlot::UpgradeProxy, &UpgradeProxy::Init);
    GameHooks::SetSecond(SecondSlot::UpgradeProxy_RefreshTime, &UpgradeProxy::RefreshTime);
    Hear(GEventType::NetTimeOK, "UpgradeProxy::InitTime", &UpgradeProxy::InitTime, &kPromoteListener);
    Hear(GEventType::SecretaryUpgradeSpeedUp, "JobsFeature::OnPromotePulse", &OnPromotePulse, &kPromoteListener);
    StateHooks::refreshUpgradeUnlock = &UpgradeProxy::RefreshUnlockData;
    // Lets SecretaryProxy::ShowUpgradeTalk ask whether a training has just ended. Asking has a
    // side effect, since a yes also marks the end line as posted.
    JobsHooks::takePromoteEndTalk = &UpgradeProxy::TakeEndTalk;
    ViewLayouts::Add(ViewType::UpgradeView, &UpgradeView::BuildLayout);
}

void RegisterHousework() {
    GameHooks::SetInit(InitSlot::HouseworkProxy, &HouseworkProxy::Init);
    GameHooks::SetSecond(SecondSlot::HouseworkProxy_SecondUpdate, &HouseworkProxy::SecondUpdate);
    GameHooks::SetDayReset(DayResetSlot::HouseworkProxy_DayReset, &HouseworkProxy::DayReset);
}

}  // namespace

void JobsFeature::Register() {
    // The tutorial's targets in the jobs windows.
    GuideBtn::Declare({30300, 41600, 430100, 44600}, "WorkView/WorkNode.toWorkBT");
    GuideBtn::Declare(30600, "WorkView/WorkNode.workHangUpBt");
    GuideBtn::Declare(43100, "WorkView/RandomEventBt");
    GuideBtn::Declare(43400, "WorkView/heartRoot");
    GuideBtn::Declare(43500, "WorkView/workAbilityRoot");
    // A braced list gives several ids the same target. The targets are plain text, so renaming a
    // widget or view without changing them here causes no compile error.
    GuideBtn::Declare({30400, 41700}, "WorkingView/SpeedUpBt");
    GuideBtn::Declare({42200, 44200}, "UpgradeView/UpgradeItem.toWorkBT");
    GuideBtn::Declare({42300, 44300}, "UpgradeView/SpeedUpBtn");
    GuideBtn::Declare(45200, "SecretaryView/OpenBt");
    GuideBtn::Declare(45300, "SecretaryView/openTime");
    GameHooks::SetTravelStart(TravelStartSlot::SecretaryProxy_Resume, &SecretaryProxy::Resume);
    // The same catch-up also runs from OnClockRead, so a start followed by a late clock answer
    // calls it twice.
    GameHooks::SetTravelStart(TravelStartSlot::WorkingDataProxy_CatchUp, &WorkingDataProxy::CatchUp);
    GameHooks::SetTravelStart(TravelStartSlot::WorkNodeProxy_StartHangUpDataCalculate,
                              &WorkNodeProxy::StartHangUpDataCalculate);
    GameHooks::SetTravelSecond(TravelSecondSlot::WorkingDataProxy_UpdateTimeLeft,
                               &WorkingDataProxy::UpdateTimeLeft);
    // The lambda reads TravelTick::Seconds when the step runs, so a changed tick length reaches
    // the pulse timers. Those timers count these seconds, while UpdateSecretary below measures the
    // hire against the clock stamp.
    GameHooks::SetTravelSecond(TravelSecondSlot::SecretaryProxy_UpdateSecretaryData,
                               [] { SecretaryProxy::UpdateSecretaryData(static_cast<float>(TravelTick::Seconds())); });
    GameHooks::SetTravelSecond(TravelSecondSlot::WorkNodeProxy_UpdateHangUpdata,
                               [] { WorkNodeProxy::UpdateHangUpdata(static_cast<float>(TravelTick::Seconds())); });
    // The returned hire seconds are dropped here; Resume is the caller that uses them to choose
    // its status line.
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
    // CfgManager receives functions, not values, so it gets the level and the limit as they are
    // when it asks.
    CfgManager::SetWorkLevelSource(&WorkingDataProxy::GetWorkLevel);
    CfgManager::SetSecretaryLimitCountSource(&SecretaryProxy::GetLimitCount);
    JobsHooks::workViewOnTop = &ViewManager::IsWorkViewOnTop;
    BootFeatures::calls.maxHangupReward = &WorkNodeProxy::SetMaxHangupReward;
    ViewLayouts::Add(ViewType::WorkView, &WorkView::BuildLayout);
    ViewLayouts::Add(ViewType::WorkingView, &WorkingView::BuildLayout);
    ViewLayouts::Add(ViewType::WorkingPopView, &WorkingPopView::BuildLayout);
    ViewLayouts::Add(ViewType::SecretaryView, &SecretaryView::BuildLayout);
    JobsRecordCheck::Register();
    RegisterPromote();
    RegisterHousework();
    ResetList::Add(&JobsFeature::Reset);
}

// The StateHooks, slots and layouts set by Register are not touched here. JobsHooks::Reset does
// clear workViewOnTop and takePromoteEndTalk, which then answer no until they are assigned again.
void JobsFeature::Reset() {
    JobsHooks::Reset();
    UpgradeProxy::Reset();
    HouseworkProxy::Reset();
}
