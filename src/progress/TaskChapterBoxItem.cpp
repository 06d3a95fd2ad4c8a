/*
 * Fills a reward box and keeps its look in step with progress, in one of two modes. SetData binds
 * it to a threshold of a chapter, SetDataForAchievement to a role and a target count; both load
 * the reward through SetReward and then work out the state. The isAchievement flag they set
 * decides which refresh runs and whether a tap may claim. While enabled, the box refreshes itself
 * on task events.
 */
#include "progress/TaskChapterBoxItem.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/TaskProxy.h"
#include "state/EconomyTypes.h"
#include "ui/frame/ImageExtensions.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/GuideBtn.h"

void TaskChapterBoxItem::SetData(int chapterId, int index) {
    const ThreadTaskCfg* row = CfgManager::GetCfg<ThreadTaskCfg>(chapterId, false);
    // An unknown chapter or an index outside the thresholds returns before any field changes, so
    // the box keeps what it showed.
    if (!row || index < 0 || static_cast<size_t>(index) >= row->Value1.size()) return;
    isAchievement = false;
    _chapterId = chapterId;
    _index = index;
    if (NumText) NumText->SetText(std::to_string(row->Value1[index]));
    // Value1 holds the thresholds and Value2 the drop ids under the same index; if Value2 is
    // shorter, the reward is left alone.
    if (static_cast<size_t>(index) < row->Value2.size()) SetReward(row->Value2[index], false);
    Refresh();
    // Must follow SetReward, which sets the _itemId compared here.
    if (_itemId == kGuideItem && GuideBtnCtl) GuideBtnCtl->DoMark(72200);
}

void TaskChapterBoxItem::SetDataForAchievement(int role, int target, int dropID) {
    isAchievement = true;
    roleID = role;
    targetNum = target;
    if (NumText) NumText->SetText(std::to_string(target));
    SetReward(dropID, true);
    AchievementRefresh();
}

void TaskChapterBoxItem::SetReward(int dropId, bool attIconBg) {
    const DropCfg* drop = CfgManager::GetCfgByUniqueKey<DropCfg>(dropId, 1, false);
    auto shown = TaskProxy::GetShownReward(dropId);
    // When the drop row or its shown reward is missing, the previous item and icon stay.
    if (!drop || !shown) return;
    _itemId = shown->itemId;
    if (RewardNumText) RewardNumText->SetText(std::to_string(shown->num));
    bool att = drop->dropType[0] == static_cast<int>(DropType::Att);
    // Only achievement boxes pass attIconBg as true, so an Att drop in a chapter box takes the
    // item icon branch instead.
    if (att && attIconBg) {
        if (Icon) ImageExtensions::SetAttIconBgByType(Icon, drop->value1[0]);
        if (RedPoint) RedPoint->SetActive(false);
    } else if (const ItemCfg* item = CfgManager::GetCfg<ItemCfg>(_itemId, false); item && Icon) {
        UIHelper::SetImage(Icon, std::string(UIHelper::ItemIconPath) + item->itemIcon, true);
    }
}

void TaskChapterBoxItem::Look(bool reached) {
    if (RewardBg) UIHelper::ImageSetGray(RewardBg, _state == 2 || (isAchievement && !reached));
    if (Icon) UIHelper::ImageSetGray(Icon, _state == 2 || (isAchievement && !reached));
    // Chapter boxes pass reached for both claimable and claimed, so the second sprite stays after
    // the claim.
    if (NumBg) UIHelper::SetImage(NumBg, std::string(UIHelper::TaskViewPath) + kNumBg[reached ? 1 : 0], true);
}

void TaskChapterBoxItem::Refresh() {
    // The event listeners call Refresh in either mode, so achievement boxes are sent on from here.
    if (isAchievement) return AchievementRefresh();
    const ThreadTaskCfg* row = CfgManager::GetCfg<ThreadTaskCfg>(_chapterId, false);
    if (!row || _index < 0 || static_cast<size_t>(_index) >= row->Value1.size()) return;
    // The claimed test comes first because a claimed box still meets its threshold and would look
    // claimable again. With a threshold of 5, four finished tasks give state 0 and five give 1.
    if (TaskProxy::IsMCBoxReceived(_index))
        _state = 2;
    else
        _state = TaskProxy::GetMainFinishNum() >= row->Value1[_index] ? 1 : 0;
    if (RedPoint) RedPoint->SetActive(_state == 1);
    if (Glow) Glow->SetActive(_state == 1);
    Look(_state != 0);
}

void TaskChapterBoxItem::AchievementRefresh() {
    bool reached = TaskProxy::GetTheNumberOfRoleAchievementsComplete(roleID) >= targetNum;
    // State 1 is not used in this mode, so a tap on an achievement box goes to the item window and
    // not to a claim.
    _state = reached ? 2 : 0;
    if (Glow) Glow->SetActive(false);
    Look(reached);
}

void TaskChapterBoxItem::OnClick() {
    if (!isAchievement && _state == 1) {
        TaskProxy::GetMCBoxReward(_index);
        // Reads the state again right after the claim, so the box does not depend on an event to
        // update.
        Refresh();
        return;
    }
    // _itemId is 0 until a reward has been resolved, and then there is nothing to open.
    if (_itemId > 0) ViewManager::OpenView(ViewType::ItemInfoView, {_itemId});
}

void TaskChapterBoxItem::OnEnable() {
    // A main claim with a successor raises only the chain event, and it moves the claimed count too.
    for (GEventType e : {GEventType::TaskStateChange, GEventType::TaskMainChainRefresh})
        ListenerManager::Add(e, {{this, "Refresh"}, [this](const EventArgs&) { Refresh(); }}, this);
}

void TaskChapterBoxItem::OnDisable() {
    ListenerManager::RemoveAll(this);
}

TaskChapterBoxItem* TaskChapterBoxItem::Create(const std::string& name, engine::Node* parent) {
    engine::Button* btn = UILayout::MakeButton(name, parent, {0, 0}, {90, 90}, UILayout::kTitleBar, "", "");
    engine::Node* n = btn->node();
    auto* box = n->AddComponent<TaskChapterBoxItem>();
    box->RewardBg = n->GetComponent<engine::Image>();
    box->Icon = UILayout::Panel("Icon", n, {0, 0}, {70, 70}, UILayout::kIcon);
    box->RewardNumText = UILayout::Label("RewardNumText", n, {0, -30}, {90, 30}, "", 22);
    box->NumBg = UILayout::Panel("NumBg", n, {0, 62}, {50, 36}, UILayout::kPanel);
    box->NumText = UILayout::Label("NumText", box->NumBg->node(), {0, 0}, {50, 36}, "", 22);
    box->RedPoint = UILayout::Panel("RedPoint", n, {38, 38}, {22, 22}, {0.9f, 0.2f, 0.2f, 1})->node();
    box->Glow = UILayout::Panel("Glow", n, {0, 0}, {100, 100}, {1, 0.95f, 0.5f, 0.35f})->node();
    // As first sibling the glow is drawn behind the icon and texts; at 100 against the box's 90 it
    // shows 5 units past each edge.
    box->Glow->SetSiblingIndex(0);
    box->RedPoint->SetActive(false);
    box->Glow->SetActive(false);
    // The button and the box sit on the same node, so the captured pointer lives as long as the
    // listener's button.
    btn->onClick.AddListener([box] { box->OnClick(); });
    box->GuideBtnCtl = GuideBtn::Attach(*n, {72200}, false);
    return box;
}
