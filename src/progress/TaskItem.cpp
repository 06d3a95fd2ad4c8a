/*
 * Shows one task as a row and runs its button. SetData stores the task id and fills in the
 * description and reward, then RefreshBtn turns the task's state into one of the button states.
 * OnClick reads the record afresh and either jumps to the linked view or claims. While the row
 * listens, a state event for its task redraws just the button, and an event for its chain starts
 * PlaySwap, which rebinds the row to the chain's current task. Drop ends the listeners and the
 * tween together.
 */
#include "progress/TaskItem.h"

#include "config/CfgManager.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/TaskProxy.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"

namespace {
constexpr float kSwapSeconds = 0.3f;
constexpr float kSwapPause = 0.1f;
}  // namespace

void TaskItem::Show(engine::Node* n, bool on) {
    if (n) n->SetActive(on);
}

void TaskItem::SetData(int taskId, int roleID) {
    // The overload with one argument does not touch BindRoleID, so the binding outlasts a later
    // rebind such as the one in PlaySwap.
    BindRoleID = roleID;
    SetData(taskId);
}

void TaskItem::SetData(int taskId) {
    taskId_ = taskId;
    const TaskData* r = TaskProxy::GetTaskData(taskId);
    const TaskCfg* cfg = CfgManager::GetCfg<TaskCfg>(taskId, false);
    if (!r || !cfg) return;
    chain_ = r->ChainId;
    if (DesText) DesText->SetText(TaskProxy::GetDes(taskId));
    auto shown = TaskProxy::GetShownReward(cfg->tastDrop);
    // A reward that cannot be resolved ends the fill here, before the button is refreshed.
    if (!shown) return;
    const ItemCfg* item = CfgManager::GetCfg<ItemCfg>(shown->itemId, false);
    if (!item) return;
    if (Icon) UIHelper::SetImage(Icon, std::string(UIHelper::ItemIconPath) + item->itemIcon, true);
    if (ItemNameText) ItemNameText->SetText(CfgManager::GetLanguage(item->name));
    if (NumText) NumText->SetText(std::to_string(shown->num));
    _itemId = shown->itemId;
    RefreshBtn();
}

void TaskItem::RefreshBtn() {
    const TaskData* r = TaskProxy::GetTaskData(taskId_);
    const TaskCfg* cfg = CfgManager::GetCfg<TaskCfg>(taskId_, false);
    if (!r || !cfg) return;
    switch (static_cast<TaskState>(r->State)) {
        case TaskState::Executing:
            // A linkType of "0" means there is no view to jump to, so a running task shows as
            // Pending instead of Go.
            state_ = cfg->linkType != "0" ? BtnState::Go : BtnState::Pending;
            break;
        case TaskState::Complete: state_ = BtnState::Claim; break;
        // Any state other than Executing and Complete counts as claimed.
        default: state_ = BtnState::Claimed; break;
    }
    const bool claimed = state_ == BtnState::Claimed;
    // Index into kCaptionSprites, whose order differs from BtnState. For Go, caption is 1
    // (tiaozhuananniu) and bg below is 0 (btn_blue).
    int caption = claimed ? 0 : state_ == BtnState::Go ? 1 : state_ == BtnState::Claim ? 2 : 3;
    if (BtnTextImg) UIHelper::SetImage(BtnTextImg, std::string(UIHelper::TaskViewPath) + kCaptionSprites[caption], true);
    // kBgSprites has no entry for a claimed task; its button keeps the last background and is
    // hidden below.
    if (BtnBg && !claimed) {
        int bg = state_ == BtnState::Go ? 0 : state_ == BtnState::Pending ? 1 : 2;
        UIHelper::SetImage(BtnBg, std::string(UIHelper::Path_Common) + kBgSprites[bg], false);
    }
    // Also called with false, so a row that takes over a new task after a claimed one loses the
    // grey.
    if (BtnBg) UIHelper::ImageSetGray(BtnBg, claimed);
    Show(tiaozhuanText, state_ == BtnState::Go);
    Show(daiwanchengText, state_ == BtnState::Pending);
    Show(linquText, state_ == BtnState::Claim);
    Show(RedPoint, state_ == BtnState::Claim);
    Show(FinishObj, claimed);
    Show(BtnObj, !claimed);
}

void TaskItem::OnClick() {
    const TaskData* r = TaskProxy::GetTaskData(taskId_);
    const TaskCfg* cfg = CfgManager::GetCfg<TaskCfg>(taskId_, false);
    if (!r || !cfg) return;
    // Decides from the task record and not from state_, so the tap follows the task's present
    // state even if the button was drawn earlier.
    if (r->State == static_cast<int>(TaskState::Executing) && cfg->linkType != "0") {
        ViewManager::JumpToView(cfg->linkType, cfg->linkValue);
    } else if (r->State == static_cast<int>(TaskState::Complete)) {
        // Copied because the claim can raise events whose listeners may rebind this row, and the
        // report below must name the task that was claimed.
        int id = taskId_;
        TaskProxy::GetTaskReward(id);
        if (id > TaskProxy::LotteryTaskStartId) TaskProxy::sink.reportTurnTable(id);
        // -1 means no character is bound. The check follows the claim so that the task just
        // claimed can count towards the thresholds.
        if (BindRoleID != -1) TaskProxy::CheckAchievementsReward(BindRoleID);
        TaskProxy::sink.playSound("TaskComplete");
    }
}

void TaskItem::JumpInfoView() {
    if (_itemId > 0) ViewManager::OpenView(ViewType::ItemInfoView, {_itemId});
}

void TaskItem::OnEnable() {
    Listen();
}

void TaskItem::Listen() {
    ListenerManager::Add(GEventType::TaskStateChange, {{this, "RefreshBtn"}, [this](const EventArgs& a) {
                             if (!a.empty() && EventArg<int>(a, 0) == taskId_) RefreshBtn();
                         }},
                         this);
    ListenerManager::Add(GEventType::TaskMainChainRefresh, {{this, "PlaySwap"}, [this](const EventArgs& a) {
                             // Chain 0 stands for a row without a chain, which must not react to
                             // chain events.
                             if (chain_ != 0 && !a.empty() && EventArg<int>(a, 0) == chain_) PlaySwap();
                         }},
                         this);
}

void TaskItem::OnDisable() {
    // Achievement and activity rows keep their record, listeners and tween while hidden.
    if (taskId_ > TaskProxy::DayTaskMaxID) return;
    Drop();
}

void TaskItem::OnDestroy() {
    // Covers the rows that OnDisable lets keep their listeners and tween; a second Drop after a
    // disable does no harm, as _sequence is null by then.
    Drop();
}

void TaskItem::Drop() {
    ListenerManager::RemoveAll(this);
    if (_sequence) _sequence->Kill();
    _sequence = nullptr;
    // A swap stopped halfway may leave the row squashed to as little as 0.01 of its height.
    transform()->SetLocalScale({1, 1, 1});
}

void TaskItem::PlaySwap() {
    // A second chain event during a swap restarts it, so two tweens do not pull on the same scale.
    if (_sequence) _sequence->Kill();
    engine::Handle<engine::Node> self(node());
    _sequence = engine::Tweens::NewSequence();
    // The row shrinks for 0.3 s, changes its content while almost flat, waits 0.1 s and grows for
    // 0.3 s, 0.7 s in all. The chain's task is looked up at the flat point, not when the event
    // arrives.
    _sequence->Append(engine::NodeTweens::ScaleY(transform(), 0.01f, kSwapSeconds))
        .AppendCallback([this] {
            if (const TaskData* r = TaskProxy::GetMainTaskByChain(chain_)) SetData(r->Id);
        })
        .AppendInterval(kSwapPause)
        .Append(engine::NodeTweens::ScaleY(transform(), 1.0f, kSwapSeconds))
        .OnComplete([this] { _sequence = nullptr; })
        .SetLink([self] { return static_cast<bool>(self); });
}

TaskItem* TaskItem::Create(const std::string& name, engine::Node* parent) {
    engine::Image* bg = UILayout::Panel(name, parent, {0, 0}, {640, 140}, UILayout::kPanel);
    engine::Node* row = bg->node();
    auto* item = row->AddComponent<TaskItem>();
    engine::Button* icon = UILayout::MakeButton("Icon", row, {-250, 0}, {100, 100}, UILayout::kIcon, "", "");
    item->Icon = icon->node()->GetComponent<engine::Image>();
    icon->onClick.AddListener([item] { item->JumpInfoView(); });
    item->NumText = UILayout::Label("NumText", row, {-250, -45}, {100, 30}, "", 22);
    item->ItemNameText = UILayout::Label("ItemNameText", row, {-250, 45}, {120, 30}, "", 20);
    item->DesText = UILayout::Label("DesText", row, {-20, 0}, {330, 110}, "", 26, engine::TextAnchor::MiddleLeft);
    engine::Button* btn = UILayout::MakeButton("BtnObj", row, {230, 0}, {150, 70}, UILayout::kConfirm, "", "");
    item->BtnObj = btn->node();
    item->BtnBg = btn->node()->GetComponent<engine::Image>();
    btn->onClick.AddListener([item] { item->OnClick(); });
    item->BtnTextImg = UILayout::Panel("BtnTextImg", item->BtnObj, {0, 0}, {120, 40}, {1, 1, 1, 0});
    item->tiaozhuanText = UILayout::Label("tiaozhuanText", item->BtnObj, {0, 0}, {140, 60}, "前往", 28)->node();
    item->daiwanchengText = UILayout::Label("daiwanchengText", item->BtnObj, {0, 0}, {140, 60}, "未完成", 28)->node();
    item->linquText = UILayout::Label("linquText", item->BtnObj, {0, 0}, {140, 60}, "领取", 28)->node();
    item->RedPoint = UILayout::Panel("RedPoint", item->BtnObj, {68, 28}, {24, 24}, {0.9f, 0.2f, 0.2f, 1})->node();
    // A child of the row and not of BtnObj, because RefreshBtn hides BtnObj at the moment this
    // label has to appear.
    item->FinishObj = UILayout::Label("FinishObj", row, {230, 0}, {150, 70}, "已完成", 28)->node();
    // The nodes that depend on the state start hidden, so a new row shows no caption until
    // RefreshBtn picks one.
    for (engine::Node* n : {item->tiaozhuanText, item->daiwanchengText, item->linquText, item->RedPoint, item->FinishObj})
        n->SetActive(false);
    return item;
}
