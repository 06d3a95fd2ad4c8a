/*
 * Builds one reward row and keeps its look in step with OnLineProxy. SetData copies what the row
 * needs from the table, then Refresh derives the state from the proxy's seconds and claim list and
 * switches the parts to match. While the item is enabled, a one-second timer calls Refresh once
 * the target time is reached. A click claims through the proxy and refreshes again, so the claim
 * itself is recorded in the proxy and not here.
 */
#include "liveops/OnLineItem.h"

#include "config/CfgManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/OnLineProxy.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"

using ui::Show;

OnLineItem* OnLineItem::Create(const std::string& name, engine::Node* parent, engine::Vec2 pos) {
    engine::Node* root = UILayout::Rect(name, parent, pos, {600, 130});
    auto* item = root->AddComponent<OnLineItem>();
    UILayout::Panel("Bg", root, {0, 0}, {600, 130}, UILayout::kTitleBar)->SetRaycastTarget(false);
    item->Icon = UILayout::Panel("Icon", root, {-240, 0}, {90, 90}, UILayout::kIcon);
    item->Icon->SetRaycastTarget(false);
    item->NumText = UILayout::Label("NumText", root, {-240, -50}, {100, 30}, "", 20);
    item->TargetText = UILayout::Label("TargetText", root, {-60, 25}, {220, 40}, "", 26);
    item->NameText = UILayout::Label("NameText", root, {-60, -25}, {220, 40}, "", 22);
    engine::Button* btn = UILayout::MakeButton("Btn", root, {190, 0}, {170, 80}, UILayout::kConfirm);
    btn->onClick.AddListener([item] { item->OnBtnClick(); });
    item->BtnBg = btn->node()->GetComponent<engine::Image>();
    item->GetText = UILayout::Label("GetText", btn->node(), {0, 0}, {160, 40}, "领取", 26)->node();
    item->DoingText = UILayout::Label("DoingText", btn->node(), {0, 0}, {160, 40}, "进行中", 26)->node();
    item->FinishObj = UILayout::Label("FinishObj", root, {190, 0}, {170, 80}, "已领取", 26)->node();
    return item;
}

void OnLineItem::SetData(int id) {
    const TimeRewardCfg* row = CfgManager::GetCfg<TimeRewardCfg>(id, false);
    if (!row) return;
    _id = id;
    _targetTime = row->Time;
    // Whole minutes, rounded down: a Time of 90 seconds shows as 1.
    if (TargetText) TargetText->SetText("在线" + std::to_string(row->Time / 60) + "分钟");
    UIHelper::SetImage(Icon, std::string(UIHelper::ItemIconPath) + row->ShowIcon);
    if (NumText) NumText->SetText("x" + std::to_string(row->ShowNumber));
    if (NameText) NameText->SetText(CfgManager::GetLanguage(row->Desc));
    Refresh();
}

void OnLineItem::Refresh() {
    // Id 0 marks an item not yet given a row, such as a template cell.
    if (_id == 0) return;
    // Time is tested before the claim. With a target of 600, second 599 is Executing and 600 is
    // Complete, or GetReward if the id is in the claim list: here GetReward means already claimed.
    if (OnLineProxy::OnLineSecond() < _targetTime)
        _state = TaskState::Executing;
    else
        _state = OnLineProxy::IsReceived(_id) ? TaskState::GetReward : TaskState::Complete;
    UIHelper::ImageSetGray(BtnBg, _state != TaskState::Complete);
    Show(FinishObj, _state == TaskState::GetReward);
    // FinishObj has the same place and size as the button, so the button goes when the claimed
    // mark comes.
    if (BtnBg) Show(BtnBg->node(), _state != TaskState::GetReward);
    Show(GetText, _state == TaskState::Complete);
    Show(DoingText, _state == TaskState::Executing);
}

void OnLineItem::OnEnable() {
    Refresh();
    // Drops a timer left from an earlier enable, so that two never run for one item.
    StopTimer();
    _scheduleId = ScheduleHelper::Schedule(
        [this] {
            // The tick reads the members afresh, so data set after OnEnable is picked up. Once the
            // state has left Executing there is nothing to wait for and the timer ends itself.
            if (_state != TaskState::Executing) {
                StopTimer();
                return;
            }
            if (OnLineProxy::OnLineSecond() >= _targetTime) Refresh();
        },
        1, ScheduleHelper::Repeatforever, 0);
}

void OnLineItem::OnDisable() {
    StopTimer();
}

void OnLineItem::OnDestroy() {
    // The timer's callback holds this, so it must not outlast the item.
    StopTimer();
}

void OnLineItem::StopTimer() {
    ScheduleHelper::UnSchedule(_scheduleId);
    _scheduleId = 0;
}

void OnLineItem::OnBtnClick() {
    if (_state != TaskState::Complete) return;
    OnLineProxy::GetReward(_id);
    // Runs even when the claim is refused, which brings the row back to what the proxy now says.
    Refresh();
}
