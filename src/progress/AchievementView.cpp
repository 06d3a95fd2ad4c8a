#include "progress/AchievementView.h"

#include <algorithm>
#include <map>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "progress/TaskChapterBoxItem.h"
#include "progress/TaskProxy.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"
#include "ui/widgets/ProgressBar.h"

namespace {
constexpr engine::Vec2 kPanel{680, 1100};
}  // namespace

// ---- label list ----

void AchievementTileTable::InitData(int role, bool needSort, bool setOldPosition) {
    roleID = role;
    data.clear();
    std::vector<int> labels;
    std::map<int, AchievementTileView::Data> byLabel;
    for (const AchievementTaskCfg* row : CfgManager::GetCfgList<AchievementTaskCfg>()) {
        if (row->RoleId != role) continue;
        auto [it, fresh] = byLabel.try_emplace(row->LabelId);
        if (fresh) {
            labels.push_back(row->LabelId);
            it->second.iconName = row->LabelIcon;
            it->second.name = CfgManager::GetLanguage(row->LabelName);
            it->second.index = row->LabelId;
            it->second.roleID = role;
        }
        it->second.achievementData.push_back(row->TaskId);
    }
    engine::Log::Info("当前角色" + std::to_string(role) + " 有" + std::to_string(labels.size()) + "项成就");
    for (int label : labels) data.push_back(byLabel[label]);
    if (needSort) {
        std::stable_partition(data.begin(), data.end(), [](const AchievementTileView::Data& d) {
            return std::any_of(d.achievementData.begin(), d.achievementData.end(), [](int id) {
                const TaskData* r = TaskProxy::GetTaskData(id);
                return r && r->State == static_cast<int>(TaskState::Complete);
            });
        });
    }
    for (size_t i = 0; i < data.size(); ++i) data[i].dataIndex = static_cast<int>(i);
    if (!scroller) return;
    scroller->ReloadData(setOldPosition);
    if (!setOldPosition) {
        engine::Handle<engine::Node> self(node());
        ScheduleHelper::ScheduleOnce({this, "JumpTop"}, [this, self] {
            if (self && scroller) scroller->JumpTo(0);
        }, 0.1f);
    }
}

float AchievementTileTable::SizeFor(int index) {
    return data[static_cast<size_t>(index)].unfold ? AchievementTileView::kUnfoldedHeight
                                                   : AchievementTileView::kFoldedHeight;
}

engine::Node* AchievementTileTable::CellFor(engine::RecycleList& list, int index) {
    engine::Node* cell = list.DequeueCell();
    AchievementTileView* tile = cell ? cell->GetComponent<AchievementTileView>() : nullptr;
    if (!tile) tile = AchievementTileView::Create(list.content());
    tile->node()->SetName("cell" + std::to_string(index));
    tile->refreshListCallback = [this](const AchievementTileView::Data& d) { RefreshList(d); };
    tile->SetData(data[static_cast<size_t>(index)]);
    return tile->node();
}

void AchievementTileTable::RefreshList(const AchievementTileView::Data& selected) {
    for (auto& d : data) d.unfold = d.dataIndex == selected.dataIndex && selected.unfold;
    if (!scroller) return;
    scroller->ReloadData(true);
    if (!selected.unfold) return;
    if (auto* scroll = scroller->scrollRect()) scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    scroller->ScrollTo(selected.dataIndex, kScrollSeconds);
    engine::Handle<engine::Node> self(node());
    ScheduleHelper::ScheduleOnce({this, "Elastic"}, [this, self] {
        if (!self || !scroller) return;
        if (auto* scroll = scroller->scrollRect()) scroll->movementType = engine::ScrollRect::MovementType::Elastic;
    }, kScrollSeconds);
}

// ---- window ----

void AchievementView::Bind() {
    table = BindComponent<AchievementTileTable>("Bg/List");
    scrollbar = BindComponent<ProgressBar>("Bg/Bar");
    boxNode = BindNode("Bg/Bar/BoxNode");
    if (auto* b = BindComponent<engine::Button>("Bg/btnClose")) b->onClick.AddListener([this] { OnClose(); });
}

void AchievementView::OnOpen(const ViewData& payload) {
    BaseView::OnOpen(payload);
    roleID = ViewIntArg(payload, 0).value_or(1);
    TaskProxy::CheckCompleted(TaskType::Task12);
    if (table) table->InitData(roleID, true, false);
    InitBar(roleID);
    ListenerManager::Add(GEventType::TaskStateChange, {{this, "InitBar"}, [this](const EventArgs&) {
                             ScheduleHelper::ScheduleOnce({this, "InitBar"}, [this] { InitBar(roleID); }, kBarDelay);
                         }},
                         this);
}

void AchievementView::OnDisable() {
    ListenerManager::RemoveAll(this);
    ScheduleHelper::UnScheduleOwner(this);
}

void AchievementView::InitBar(int role) {
    if (boxNode)
        for (engine::Node* child : boxNode->children()) engine::Node::Destroy(child);
    const AchievementRewardCfg* row = CfgManager::GetCfg<AchievementRewardCfg>(role, false);
    const int n = TaskProxy::GetTheNumberOfRoleAchievementsComplete(role);
    const int last = row && !row->Completion.empty() ? row->Completion.back() : 0;
    // A track without thresholds, or whose top threshold is not positive, shows an empty bar.
    if (scrollbar) scrollbar->SetProgress(last > 0 ? static_cast<float>(n) / static_cast<float>(last) : 0);
    if (!row || last <= 0 || !boxNode) return;
    if (row->Completion.size() != row->Reward.size()) engine::Log::Error("成就奖励数据未对齐");
    size_t count = std::min(row->Completion.size(), row->Reward.size());
    for (size_t k = count; k-- > 0;) {
        TaskChapterBoxItem* box = TaskChapterBoxItem::Create("Box" + std::to_string(k), boxNode);
        box->SetDataForAchievement(role, row->Completion[k], row->Reward[k]);
        float x = BarW * static_cast<float>(row->Completion[k]) / static_cast<float>(last);
        box->node()->rectTransform()->SetAnchoredPosition({x - BarW / 2, 0});
    }
}

void AchievementView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<AchievementView>();
    engine::Node* bg = PopupLayout::Frame(root, *view, kPanel, true);
    ProgressBar* bar = UILayout::Bar("Bar", bg, {0, 440}, {view->BarW, 24}, ProgressBarMode::FILLED);
    UILayout::Rect("BoxNode", bar->node(), {0, 0}, {view->BarW, 24});
    engine::Node* list = UILayout::Rect("List", bg, {0, -110}, {660, 860});
    list->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    list->AddComponent<engine::Mask>();
    engine::Node* content = engine::Node::CreateUI("Content", list);
    engine::RectTransform* rt = content->rectTransform();
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({640, 0});
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->SetContent(rt);
    scroll->horizontal = false;
    auto* table = list->AddComponent<AchievementTileTable>();
    table->scroller = list->AddComponent<engine::RecycleList>();
    table->scroller->SetDataSource(table);
    PopupLayout::CloseButton(bg, kPanel);
}
