/*
 * Connects the player-state models to the rest of the program by storing their functions in shared
 * hook tables. Register fills the boot, per-second, day-reset, quit and UI hooks, then calls
 * ConnectHouse to give the house model its economy calls, and finally adds Reset to the reset
 * list. The models do their work later, when those hooks are called. The small lambdas adapt
 * signatures or fix an argument where a model's function does not fit its hook directly.
 */
#include "state/StateFeature.h"

#include "core/events/ListenerManager.h"
#include "core/platform/GameConfig.h"
#include "core/runtime/BootFeatures.h"
#include "core/runtime/GameHooks.h"
#include "core/runtime/ResetList.h"
#include "core/save/PlayerPrefsManager.h"
#include "state/AttType.h"
#include "state/CommonProxy.h"
#include "state/CommonRewardView.h"
#include "state/ContentFormat.h"
#include "state/CurrencyProxy.h"
#include "state/HouseProxy.h"
#include "state/ItemProxy.h"
#include "state/OwedRewardProxy.h"
#include "state/RoleProxy.h"
#include "state/StateRecordCheck.h"
#include "state/StateHooks.h"
#include "state/StateSink.h"
#include "state/VitalityProxy.h"
#include "ui/frame/UIHooks.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/widgets/GuideBtn.h"

namespace {
// The listener is identified by this variable's address, not its value, so it needs static
// storage.
const int kPlayStartKey = 0;  // the owner of the play-start listener
}  // namespace

void StateFeature::Register() {
    // The tutorial's targets on the reward popup.
    GuideBtn::Declare({41800, 42400, 44400, 72300}, "CommonRewardView/GotBtn");
    GuideBtn::Declare(30500, "CommonRewardView/VideoBtn");
    StateRecordCheck::Register();
    GameHooks::SetInit(InitSlot::ItemProxy, &ItemProxy::Init);
    GameHooks::SetInit(InitSlot::HouseProxy, &HouseProxy::Init);
    GameHooks::SetInit(InitSlot::RoleProxy, &RoleProxy::Init);
    GameHooks::SetInit(InitSlot::VitalityProxy, &VitalityProxy::Init);
    GameHooks::SetInit(InitSlot::CommonProxy, &CommonProxy::Init);
    GameHooks::SetInit(InitSlot::CurrencyProxy, &CurrencyProxy::Init);
    GameHooks::SetSecond(SecondSlot::RoleProxy_SecondUpdate, &RoleProxy::SecondUpdate);
    GameHooks::SetSecond(SecondSlot::HouseProxy_SecondUpdate, &HouseProxy::SecondUpdate);
    GameHooks::SetSecond(SecondSlot::CommonRewardView_ShowLeftOvers, &CommonRewardView::ShowLeftOvers);
    PlayerPrefsManager::beforeQuit = &CommonRewardView::OnQuit;
    ListenerManager::Add(GEventType::FeatureTicksStart,
                         {{&kPlayStartKey, "CommonRewardView::OnPlayStart"},
                          [](const EventArgs&) { CommonRewardView::OnPlayStart(); }});
    GameHooks::SetDayReset(DayResetSlot::RoleProxy_DayReset, &RoleProxy::DayReset);
    GameHooks::SetDayReset(DayResetSlot::CurrencyProxy_DayReset, &CurrencyProxy::DayReset);
    BootFeatures::calls.roleTimeOk = &RoleProxy::TimeOkCB;
    BootFeatures::calls.addItem = &ItemProxy::AddItem;
    // Turns the plain number into an AttType and passes isAuto as false, so such a grant counts as
    // a change by hand and may lift mood or spirit above the maximum.
    BootFeatures::calls.addAtt = [](int type, int value) { RoleProxy::AddAtt(AttOf(type), value, false); };
    // The debug panel's "open everything", only while a debug switch is on.
    BootFeatures::calls.unlockHouse = [] {
        // The switches are read at each call rather than at registration, so turning one on later
        // takes effect.
        if (GameConfig::instance.Debug || GameConfig::instance.Debug2) HouseProxy::UnlockHouse();
    };
    // The frame's hook takes no argument, so the mood type is fixed here; the count is asked for
    // afresh at each call.
    UIHooks::moodRefillsLeft = [] { return CurrencyProxy::GetAttLimitTimes(static_cast<int>(AttType::Mood)); };
    UIHooks::moodRefillsPerDay = [] { return CurrencyProxy::GetAttDayLimitTimes(static_cast<int>(AttType::Mood)); };
    ViewLayouts::Add(ViewType::CommonRewardView, &CommonRewardView::BuildLayout);
    ConnectHouse();
    ResetList::Add(&StateFeature::Reset);
}

void StateFeature::ConnectHouse() {
    HouseSink& s = HouseProxy::sink;
    s.checkLimit = &CommonProxy::CheckLimit;
    // The sink passes only the cost's two ids, so the third argument is fixed to false here.
    s.consumeEnough = [](int consumeId, int subId) { return CommonProxy::CheckConsumeEnough(consumeId, subId, false); };
    s.changeAttByAttId = &RoleProxy::ChangeAttByAttId;
    s.addItem = &ItemProxy::AddItem;
    s.checkTask = &StateHooks::CheckCompleted;
    s.guideWindowExists = &StateHooks::GuideViewExists;
    s.guideCurStep = &StateHooks::GuideCurStep;
    s.guideIsEnd = &StateHooks::GuideIsEnd;
    s.guideShow = &StateHooks::GuideShow;
    s.openReward = [](const FloorBoxReward& box) {
        RewardData d;
        // Makes this a payload that grants its entries; in text mode a RewardSession would only
        // list lines and run the callback.
        d.isBusiness = true;
        d.rewardTitle = box.rewardTitle;
        d.rewardDesc = box.rewardDesc;
        // Only the drop id is given, with no explicit amounts, so each entry takes the value2 of
        // its drop row.
        d.rewardId = {box.dropId};
        d.ad_type = box.ad_type;
        d.ad_scene_id = box.ad_scene_id;
        OwedRewardProxy::Claim(d);
    };
}

// Clears the models' run-time state but does not itself undo the registrations made in Register.
// StateHooks goes last, so its entries stay set while the models before it are being reset.
void StateFeature::Reset() {
    ItemProxy::Reset();
    RoleProxy::Reset();
    CommonProxy::Reset();
    CurrencyProxy::ResetModel();
    VitalityProxy::Reset();
    HouseProxy::Reset();
    CommonRewardView::Reset();
    OwedRewardProxy::Reset();
    ContentFormat::Reset();
    StateHooks::Reset();
}
