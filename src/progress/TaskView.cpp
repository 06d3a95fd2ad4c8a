/*
 * Shows the task window and keeps it in step with the task model. Opening fills the chapter header
 * and boxes, then picks a tab, which builds the rows; after that, listeners and a repeating
 * schedule refresh only what changed. Box and row objects are kept in two lists that grow on
 * demand and are hidden, not destroyed, when surplus. The current tab decides what a refresh
 * draws, so it has to be set before the list is rebuilt. Listeners and schedules live from enable
 * to disable.
 */
#include "progress/TaskView.h"

#include <algorithm>
#include <tuple>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "house/CameraControl.h"
#include "progress/TaskChapterBoxItem.h"
#include "progress/TaskItem.h"
#include "progress/TaskProxy.h"
#include "state/StateHooks.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/widgets/GuideBtn.h"
#include "ui/widgets/ProgressBar.h"

namespace {
constexpr engine::Vec2 kPanel{680, 1080};
constexpr int kGuide80100 = 80100;
}  // namespace

// The paths must match the node names made in BuildLayout. The other methods test most of these
// pointers before use, so a layout without one of the parts still works.
void TaskView::Bind() {
    ChapterNameText = BindComponent<engine::Text>("Bg/ChapterNameText");
    ChapterDesText = BindComponent<engine::Text>("Bg/ChapterDesText");
    ScrollbarCtl = BindComponent<ProgressBar>("Bg/ScrollbarCtl");
    BoxNode = BindNode("Bg/ScrollbarCtl/BoxNode");
    MainBtnBG = BindComponent<engine::Image>("Bg/MainBtn");
    MainBtnText = BindComponent<engine::Text>("Bg/MainBtn/Text");
    DayBtnBG = BindComponent<engine::Image>("Bg/DayBtn");
    DayBtnText = BindComponent<engine::Text>("Bg/DayBtn/Text");
    MainRedPoint = BindNode("Bg/MainBtn/RedPoint");
    DayRedPoint = BindNode("Bg/DayBtn/RedPoint");
    SVNode = BindNode("Bg/SVNode");
    SVContent = BindNode("Bg/SVNode/SVContent");
    NextChapterNode = BindNode("Bg/NextChapterNode");
    if (auto* b = BindComponent<engine::Button>("Bg/MainBtn")) b->onClick.AddListener([this] { OnMainBtnClick(); });
    if (auto* b = BindComponent<engine::Button>("Bg/DayBtn")) b->onClick.AddListener([this] { OnDayBtnClick(); });
    if (auto* b = BindComponent<engine::Button>("Bg/NextChapterNode/NextChapterBtn"))
        b->onClick.AddListener([this] { OnNextChapterBtnClick(); });
    if (auto* b = BindComponent<engine::Button>("Bg/btnClose")) b->onClick.AddListener([this] { Close(false); });
}

void TaskView::OnEnable() {
    BaseView::OnEnable();
    if (CameraControl::instance) CameraControl::instance->SetEnabled(false);  // the window covers the house
    // The reaction is put on the scheduler rather than run inside the trigger, since GetTaskReward
    // raises this event before it has saved and finished the claim.
    ListenerManager::Add(GEventType::TaskStateChange, {{this, "OnTaskStateChange"}, [this](const EventArgs&) {
                             ScheduleHelper::ScheduleOnce({this, "OnTaskStateChange"}, [this] { OnTaskStateChange(); }, 0);
                         }},
                         this);
    // On the main tab this can be ignored, because switching to the daily tab rebuilds the list
    // anyway.
    ListenerManager::Add(GEventType::TaskDayRefresh, {{this, "OnDayRefresh"}, [this](const EventArgs&) {
                             if (_curListType == TaskListType::Day) RefreshList();
                         }},
                         this);
    // A claim that advances a chain raises this event and no TaskStateChange, so the bar needs
    // both to follow every main claim.
    ListenerManager::Add(GEventType::TaskMainChainRefresh,
                         {{this, "RefreshBar"}, [this](const EventArgs&) { RefreshBar(); }}, this);
    // The red points hang on this repeating schedule and not on the listeners, so a change made
    // elsewhere shows at its next run.
    ScheduleHelper::Schedule({this, "RedPoints"}, [this] { RefreshRedPoints(); }, 1, ScheduleHelper::Repeatforever, 0);
}

// Undoes OnEnable: the camera gets its control back, and the listeners and schedules that captured
// this view are dropped so that none runs while it is disabled.
void TaskView::OnDisable() {
    _curListType = TaskListType::None;
    if (CameraControl::instance) CameraControl::instance->SetEnabled(true);
    ListenerManager::RemoveAll(this);
    ScheduleHelper::UnScheduleOwner(this);
}

void TaskView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    RefreshMainChapterMsg();
    auto tabs = ViewArg<std::vector<int>>(data, 0);
    // SelectTab does nothing when asked for the tab already current, so the tab is cleared first
    // to force the rows to be rebuilt on each opening.
    _curListType = TaskListType::None;
    // Only a first value of 2 opens the daily tab; a missing, empty or different payload opens the
    // main one.
    SelectTab(tabs && !tabs->empty() && (*tabs)[0] == 2 ? TaskListType::Day : TaskListType::Main);
    RefreshRedPoints();
}

void TaskView::OnWindowCloseAniEnd() {
    if (TaskProxy::sink.guide80100Start && TaskProxy::sink.guide80100Start()) StateHooks::GuideShow(kGuide80100);
}

// Makes boxes up to the index asked for: on an empty list, index 2 creates Box0, Box1 and Box2.
// The result is null only when the box is missing and there is no BoxNode to hold it.
TaskChapterBoxItem* TaskView::BoxAt(size_t i) {
    while (_boxList.size() <= i && BoxNode)
        _boxList.push_back(TaskChapterBoxItem::Create("Box" + std::to_string(_boxList.size()), BoxNode));
    return i < _boxList.size() ? _boxList[i] : nullptr;
}

// Grows the rows in the same way under SVContent; both tabs share them.
TaskItem* TaskView::RowAt(size_t i) {
    while (_taskList.size() <= i && SVContent)
        _taskList.push_back(TaskItem::Create("Task" + std::to_string(_taskList.size()), SVContent));
    return i < _taskList.size() ? _taskList[i] : nullptr;
}

void TaskView::RefreshMainChapterMsg() {
    const ThreadTaskCfg* row = CfgManager::GetCfg<ThreadTaskCfg>(TaskProxy::MainChapterID(), false);
    if (!row) return;
    if (ChapterNameText) ChapterNameText->SetText(CfgManager::GetLanguage(row->ThreadName));
    if (ChapterDesText) ChapterDesText->SetText(CfgManager::GetLanguage(row->ThreadDes));
    const int total = TaskProxy::ChainCount(*row);
    // Runs to the larger of the two counts so that leftovers are hidden: with five boxes made and
    // three thresholds, boxes 3 and 4 are switched off.
    for (size_t i = 0; i < std::max(row->Value1.size(), _boxList.size()); ++i) {
        TaskChapterBoxItem* box = BoxAt(i);
        if (!box) break;
        bool shown = i < row->Value1.size();
        box->node()->SetActive(shown);
        if (!shown) continue;
        // The box sits at its threshold's share of the bar, measured from the bar's centre. With
        // ten tasks and a threshold of 5, x is 490 / 10 * 5 = 245, less half the length gives 0,
        // the middle; a threshold of 10 lands at 245, the right end.
        float x = total > 0 ? BoxBarLength / static_cast<float>(total) * static_cast<float>(row->Value1[i]) : 0;
        box->node()->rectTransform()->SetAnchoredPosition({x - BoxBarLength / 2, 0});
        box->SetData(row->Id, static_cast<int>(i));
    }
    RefreshBar();
}

void TaskView::RefreshBar() {
    int total = TaskProxy::MainTotalNum();
    // The cast keeps the division from being a whole-number one, which would give 0 until the
    // chapter is finished: 3 of 12 fills a quarter. A total of 0 shows an empty bar.
    if (ScrollbarCtl) ScrollbarCtl->SetProgress(total > 0 ? static_cast<float>(TaskProxy::GetMainFinishNum()) / total : 0);
}

void TaskView::RefreshRedPoints() {
    if (MainRedPoint) MainRedPoint->SetActive(TaskProxy::IsMainRedPoint());
    if (DayRedPoint) DayRedPoint->SetActive(TaskProxy::IsDayRedPoint());
}

void TaskView::SelectTab(TaskListType type) {
    if (type == _curListType) return;
    // Must come before RefreshList, which reads the current tab to choose its data.
    _curListType = type;
    RefreshList();
    bool main = type == TaskListType::Main;
    auto look = [](engine::Image* bg, engine::Text* text, bool selected) {
        if (bg) UIHelper::SetImage(bg, std::string(UIHelper::Path_Work) + _btnResName[selected ? 0 : 1], false);
        if (text) text->SetColor(selected ? _selColor : _unSelColor);
    };
    look(MainBtnBG, MainBtnText, main);
    look(DayBtnBG, DayBtnText, !main);
}

void TaskView::RefreshList() {
    // Only the main tab gives way to the next-chapter panel. The rows are then left untouched
    // behind the hidden node.
    bool next = _curListType == TaskListType::Main && TaskProxy::IsAllMainRewardGet();
    if (NextChapterNode) NextChapterNode->SetActive(next);
    if (SVNode) SVNode->SetActive(!next);
    if (next) return;
    const std::vector<TaskData>& list =
        _curListType == TaskListType::Day ? TaskProxy::DayList() : TaskProxy::MainList();
    std::vector<TaskItem*> shown;
    // Rows left over from a longer list are hidden: after eight daily tasks, a main list of three
    // switches off rows 3 to 7.
    for (size_t i = 0; i < std::max(list.size(), _taskList.size()); ++i) {
        TaskItem* row = RowAt(i);
        if (!row) break;
        row->node()->SetActive(i < list.size());
        if (i >= list.size()) continue;
        row->SetData(list[i].Id);
        shown.push_back(row);
    }
    // Rows first appear in the model's order. Only the daily tab is sorted afterwards, once
    // kSortDelay has passed; the main rows stay in chain order.
    PlaceRows(shown);
    if (_curListType == TaskListType::Day)
        ScheduleHelper::ScheduleOnce({this, "ListSort"}, [this] { ListSort(); }, kSortDelay);
}

void TaskView::ListSort() {
    std::vector<TaskItem*> shown;
    // Hidden rows still carry the task of an earlier list, so they must stay out of the sort or
    // they would leave gaps between the visible ones.
    for (TaskItem* r : _taskList)
        if (r->node()->activeSelf()) shown.push_back(r);
    std::stable_sort(shown.begin(), shown.end(), [](TaskItem* a, TaskItem* b) {
        // Lower ranks come first and the task id decides between equals, so rank 0 with id 9
        // stands above rank 1 with id 7.
        return a->SortRank() != b->SortRank() ? a->SortRank() < b->SortRank() : a->TaskId() < b->TaskId();
    });
    PlaceRows(shown);
}

// Sets both the sibling order and the position, so the two agree. Rows go downwards by kRowHeight:
// the third lies at y = -300.
void TaskView::PlaceRows(const std::vector<TaskItem*>& order) {
    for (size_t i = 0; i < order.size(); ++i) {
        order[i]->node()->SetSiblingIndex(static_cast<int>(i));
        order[i]->node()->rectTransform()->SetAnchoredPosition({0, -kRowHeight * static_cast<float>(i)});
    }
}

void TaskView::OnTaskStateChange() {
    // On the main tab the list is rebuilt only when the last chain is claimed, which is when the
    // next-chapter panel has to replace the rows.
    if (_curListType == TaskListType::Main && TaskProxy::IsAllMainRewardGet()) RefreshList();
    if (_curListType == TaskListType::Day)
        ScheduleHelper::ScheduleOnce({this, "ListSort"}, [this] { ListSort(); }, kSortDelay);
    RefreshBar();
}

void TaskView::OnNextChapterBtnClick() {
    if (!TaskProxy::IsAllMainRewardGet()) return;
    // Box claims look only at the current chapter, so a box left unclaimed could no longer be
    // reached after moving on.
    if (!TaskProxy::IsAllBoxRewardGet()) {
        TaskProxy::sink.tipsToast("有章节奖励未领取");
        return;
    }
    // Without a further chapter this changes nothing, and the two refreshes below redraw the same
    // state.
    TaskProxy::NextMainChapter();
    RefreshMainChapterMsg();
    RefreshList();
}

// Builds the node tree whose names Bind looks up; renaming a node here means changing its path
// there.
void TaskView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<TaskView>();
    engine::Node* bg = PopupLayout::Frame(root, *view, kPanel, true);
    UILayout::Label("ChapterNameText", bg, {0, 480}, {600, 60}, "", 40);
    UILayout::Label("ChapterDesText", bg, {0, 420}, {600, 50}, "", 26);
    ProgressBar* bar = UILayout::Bar("ScrollbarCtl", bg, {0, 330}, {490, 24}, ProgressBarMode::FILLED);
    engine::Node* boxes = UILayout::Rect("BoxNode", bar->node(), {0, 0}, {490, 24});
    (void)boxes;
    for (auto [name, x, caption] : {std::tuple{"MainBtn", -120.0f, "主线任务"}, std::tuple{"DayBtn", 120.0f, "每日任务"}}) {
        engine::Button* tab = UILayout::MakeButton(name, bg, {x, 230}, {220, 70}, UILayout::kTitleBar, caption);
        engine::Node* dot = UILayout::Panel("RedPoint", tab->node(), {100, 28}, {24, 24}, {0.9f, 0.2f, 0.2f, 1})->node();
        // Red points start hidden and are switched by RefreshRedPoints.
        dot->SetActive(false);
    }
    engine::Node* sv = UILayout::Rect("SVNode", bg, {0, -170}, {660, 700});
    UILayout::Rect("SVContent", sv, {0, 280}, {660, 140});
    engine::Node* next = UILayout::Rect("NextChapterNode", bg, {0, -170}, {660, 700});
    UILayout::Label("NextChapterText", next, {0, 80}, {600, 60}, "本章任务已全部完成", 32);
    GuideBtn::Attach(*UILayout::MakeButton("NextChapterBtn", next, {0, -40}, {260, 80}, UILayout::kConfirm, "下一章")->node(),
                     {80200}, true, true);
    next->SetActive(false);
    PopupLayout::CloseButton(bg, kPanel);
    GuideBtn::Attach(*bg->Find("btnClose"), {41200, 80300}, true, true);
}
