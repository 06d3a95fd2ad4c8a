/*
 * Shows one achievement label as a foldable tile with a recycled list of task rows. SetData stores
 * the label and refreshes the tile; the refresh sorts the task ids into order_ and reloads the
 * list, which then asks CellFor for its rows. Tile and rows each listen for task state changes, so
 * a claim updates the counter, the red point and the order without new data. The unfold flag lives
 * in data and is passed to the owner through refreshListCallback.
 */
#include "progress/AchievementTileView.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progress/TaskItem.h"
#include "progress/TaskProxy.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr const char* kIconPath = "Assets/AddressableAsset/Views/AchievementView/Prefab/Textures/";
constexpr float kWidth = 640;

// Complete means finished but not yet claimed; claimed tasks are in GetReward. A task without a
// record counts as not complete.
bool IsComplete(int taskId) {
    const TaskData* r = TaskProxy::GetTaskData(taskId);
    return r && r->State == static_cast<int>(TaskState::Complete);
}

// A node of `size` whose top edge sits `top` below its parent's top, centred across.
engine::Node* TopBox(const std::string& name, engine::Node* parent, float top, engine::Vec2 size) {
    engine::Node* n = engine::Node::CreateUI(name, parent);
    engine::RectTransform* rt = n->rectTransform();
    // Anchors and pivot both sit at the top centre, so a changed height grows downwards and the
    // top edge stays put. A top of 150 becomes a y of -150.
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetAnchoredPosition({0, -top});
    rt->SetSizeDelta(size);
    return n;
}

}  // namespace

void AchievementTileView::Awake() {
    // The handler captures this, so OnDestroy has to remove it before the tile is gone.
    ListenerManager::Add(GEventType::TaskStateChange,
                         {{this, "CheckShowRedPoint"}, [this](const EventArgs&) { CheckShowRedPoint(); }}, this);
}

void AchievementTileView::OnDestroy() {
    ListenerManager::RemoveAll(this);
}

void AchievementTileView::SetData(const Data& d) {
    data = d;
    CheckShowRedPoint();
    ShowBottom();
}

void AchievementTileView::CheckShowRedPoint() {
    // Refreshes the whole tile, not just the red point, and so serves as the single handler for
    // state changes. The point also shows on a folded tile.
    RefreshCellView();
    if (redPoint)
        redPoint->SetActive(std::any_of(data.achievementData.begin(), data.achievementData.end(), IsComplete));
}

void AchievementTileView::RefreshCellView() {
    int claimed = 0;
    for (int id : data.achievementData) {
        const TaskData* r = TaskProxy::GetTaskData(id);
        // Only claimed tasks count: of five tasks with two claimed and one merely complete, the
        // text reads "2 / 5".
        if (r && r->State == static_cast<int>(TaskState::GetReward)) ++claimed;
    }
    if (targetText)
        targetText->SetText(std::to_string(claimed) + " / " + std::to_string(data.achievementData.size()));
    if (bottom) bottom->SetActive(data.unfold);
    if (nameText) nameText->SetText(data.name);
    if (BgImage && !bgSprite.empty())
        UIHelper::SetImage(BgImage, std::string(UIHelper::Path_Common) +
                                        bgSprite[static_cast<size_t>(std::abs(data.index)) % bgSprite.size()], false);
    if (iconImage) UIHelper::SetImage(iconImage, kIconPath + data.iconName, true);
    // Starts again from the label's own order each time, so a task that has been claimed drops
    // back to its usual place. With ids 11, 12, 13, 14 and only 13 complete, the result is 13, 11,
    // 12, 14. This has to come before ReloadData, because Count and CellFor read order_.
    order_ = data.achievementData;
    std::stable_partition(order_.begin(), order_.end(), IsComplete);
    if (scroller) scroller->ReloadData(false);
}

void AchievementTileView::ShowBottom() {
    if (!bottom) return;
    // Unrolls the list from its top edge, where TopBox put the pivot. Only SetData calls this, so
    // a claim does not replay the movement.
    bottom->transform()->SetLocalScale({1, 0, 1});
    engine::NodeTweens::ScaleY(bottom->transform(), 1, kBottomSeconds);
}

void AchievementTileView::OnUnfold() {
    // The tile does not redraw itself here; the new flag reaches the owner through the callback,
    // and the bottom part follows at the next refresh.
    data.unfold = !data.unfold;
    if (refreshListCallback) refreshListCallback(data);
}

engine::Node* AchievementTileView::CellFor(engine::RecycleList& list, int index) {
    engine::Node* cell = list.DequeueCell();
    AchievementCellView* view = cell ? cell->GetComponent<AchievementCellView>() : nullptr;
    // No cell to reuse, so one is built with its TaskItem; a recycled cell already has both.
    if (!view) {
        cell = engine::Node::CreateUI("cell", list.content());
        cell->rectTransform()->SetSizeDelta({kWidth, kCellHeight});
        view = cell->AddComponent<AchievementCellView>();
        view->taskItem = TaskItem::Create("TaskItem", cell);
    }
    cell->SetName("cell" + std::to_string(index));
    cell->transform()->SetLocalScale({0.95f, 0.95f, 1});
    // A recycled cell still carries the task it showed before, so both ids are replaced before
    // Refresh reads them. The index must be below Count().
    view->taskID = order_[static_cast<size_t>(index)];
    view->roleID = data.roleID;
    view->Refresh();
    return cell;
}

AchievementTileView* AchievementTileView::Create(engine::Node* parent) {
    engine::Node* tile = engine::Node::CreateUI("cell", parent);
    tile->rectTransform()->SetSizeDelta({kWidth, kFoldedHeight});
    auto* view = tile->AddComponent<AchievementTileView>();
    // The header is 140 high in a folded tile of 150, which leaves a gap of 10 to the next one.
    engine::Node* header = TopBox("Header", tile, 0, {kWidth, kFoldedHeight - 10});
    view->BgImage = header->AddComponent<engine::Image>();
    view->BgImage->SetColor(UILayout::kPanel);
    auto* btn = header->AddComponent<engine::Button>();
    btn->onClick.AddListener([view] { view->OnUnfold(); });
    view->iconImage = UILayout::Panel("Icon", header, {-250, 0}, {90, 90}, UILayout::kIcon);
    view->nameText = UILayout::Label("NameText", header, {-40, 0}, {300, 60}, "", 32);
    view->targetText = UILayout::Label("TargetText", header, {200, 0}, {160, 50}, "", 28);
    view->redPoint = UILayout::Panel("RedPoint", header, {300, 50}, {24, 24}, {0.9f, 0.2f, 0.2f, 1})->node();
    view->redPoint->SetActive(false);
    // Starts right below the folded height and is 518 - 150 = 368 high.
    engine::Node* bottom = TopBox("Bottom", tile, kFoldedHeight, {kWidth, kUnfoldedHeight - kFoldedHeight});
    view->bottom = bottom;
    bottom->AddComponent<engine::Image>()->SetColor({0.95f, 0.9f, 0.8f, 1});
    bottom->AddComponent<engine::Mask>();
    // Begins with no height, as there are no rows until data arrives.
    engine::Node* content = TopBox("Content", bottom, 0, {kWidth, 0});
    auto* scroll = bottom->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content->rectTransform());
    scroll->horizontal = false;
    view->scroller = bottom->AddComponent<engine::RecycleList>();
    // The tile is the list's data source; until SetData runs, order_ is empty and Count gives 0.
    view->scroller->SetDataSource(view);
    bottom->SetActive(false);
    return view;
}

void AchievementCellView::Refresh() {
    // A taskID of 0 means that no task has been bound yet.
    if (taskItem && taskID) taskItem->SetData(taskID, roleID);
}

void AchievementCellView::Start() {
    ListenerManager::Add(GEventType::TaskStateChange, {{this, "Refresh"}, [this](const EventArgs&) { Refresh(); }}, this);
}

void AchievementCellView::OnEnable() {
    // A cell fresh from CellFor can be enabled before its id is set, and then there is nothing to
    // check.
    if (!taskID) return;
    // A state achievement met meanwhile becomes claimable as it scrolls into view.
    if (const TaskCfg* cfg = CfgManager::GetCfg<TaskCfg>(taskID, false))
        TaskProxy::CheckCompleted(static_cast<TaskType>(cfg->taskType));
}

void AchievementCellView::OnDestroy() {
    ListenerManager::RemoveAll(this);
}
