/*
 * Shows one currency and keeps it current while the component is enabled. Create builds the node
 * tree inactive, fills in the parts and then restores the active state. Enabling refreshes the
 * amount, listens for the change event of its currency and starts a repeating red dot check;
 * disabling undoes both registrations. Refresh compares the saved amount with the last one shown
 * to detect a gain.
 */
#include "state/CurrencyCtl.h"

#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/skeleton/SpineHelper.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/CommonRewardItem.h"
#include "state/CurrencyProxy.h"
#include "state/StateHooks.h"
#include "state/StateSink.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"

CurrencyCtl* CurrencyCtl::Create(const std::string& name, engine::Node* parent, CoinType type) {
    engine::Node* root = UILayout::Rect(name, parent, {0, 0}, {220, 60});
    bool active = root->activeSelf();
    // OnEnable reads CType to choose its event and NumText to show the amount, so neither may be
    // missing when the node becomes active.
    root->SetActive(false);  // the display starts once its parts are set
    UILayout::Panel("Bg", root, {0, 0}, {220, 60}, UILayout::kPanel);
    auto* ctl = root->AddComponent<CurrencyCtl>();
    ctl->CType = type;
    engine::Image* icon = UILayout::Panel("Icon", root, {-85, 0}, {44, 44}, UILayout::kIcon);
    icon->SetRaycastTarget(false);
    UIHelper::SetImage(icon, type == CoinType::Money ? CommonRewardItem::kGoldIcon : CommonRewardItem::kDiamondIcon, false);
    ctl->NumText = UILayout::Label("NumText", root, {0, 0}, {120, 50}, "0", 28);
    engine::Button* add = UILayout::MakeButton("AddBtn", root, {85, 0}, {44, 44}, UILayout::kConfirm, "+");
    add->onClick.AddListener([ctl] { ctl->OnAddClick(); });
    engine::Image* dot = UILayout::Panel("RedPoint", root, {105, 22}, {24, 24}, {0.93f, 0.2f, 0.2f, 1});
    dot->SetRaycastTarget(false);
    ctl->RedPointObj = dot->node();
    // The dot starts hidden; CheckRedPoint shows it when a claim is left.
    ctl->RedPointObj->SetActive(false);
    root->SetActive(active);
    return ctl;
}

void CurrencyCtl::OnEnable() {
    Refresh();
    GEventType change = CType == CoinType::Money ? GEventType::MoneyChange : GEventType::DiamondChange;
    ListenerManager::Add(change, {{this, "CurrencyCtl::Refresh"}, [this](const EventArgs&) { Refresh(); }}, this);
    _scheduleId = ScheduleHelper::Schedule([this] { CheckRedPoint(); }, 1, ScheduleHelper::Repeatforever, 0);
}

void CurrencyCtl::OnDisable() {
    // The listener was added with this as its owner, so one call by owner removes it. The lambdas
    // hold this and must not outlive the enabled state.
    ListenerManager::RemoveAll(this);
    ScheduleHelper::UnSchedule(_scheduleId);
    _scheduleId = 0;
}

void CurrencyCtl::Refresh() {
    const UserData& d = PlayerPrefsManager::userData;
    bool money = CType == CoinType::Money;
    double amount = money ? d.money : d.diamond;
    if (NumText) NumText->SetText(UIHelper::CurrencyNumFormat(amount, money ? 1 : 2));
    // Going from 100 to 150 counts as a gain, and going from 150 to 120 does not. The lower amount
    // is still stored, so a later 130 counts again.
    if (amount > _curNum) {
        ++_gains;
        if (AddSpine) AddSpine->PlayAnim(0, kGainAnimation, false);
    }
    _curNum = amount;
}

void CurrencyCtl::CheckRedPoint() {
    bool on = StateHooks::GuideIsEnd(kRedPointGuideStep) && CurrencyProxy::GetFreeTimes(static_cast<int>(CType)) > 0;
    // The node is switched on a change alone, so the repeating check leaves it untouched
    // otherwise.
    if (RedPointObj && RedPointObj->activeSelf() != on) RedPointObj->SetActive(on);
}

void CurrencyCtl::OnAddClick() {
    StateSink::instance().OpenView("CommonJumpView", {static_cast<int>(CType), 0});
}
