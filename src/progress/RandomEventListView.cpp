/*
 * Lists the random events of one kind and lets the player act on them. OnOpen reads the kind from
 * the payload, Init points the list at RandomEventProxy's data, and the recycle list then asks
 * Count and CellFor for rows. Each row keeps a copy of its event, chooses its button and picture
 * from it, and takes the remaining time from the shared list. A tap leads to a dialogue, another
 * window or a character; in this code only a chosen dialogue option completes the event.
 */
#include "progress/RandomEventListView.h"

#include <string>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progress/EventTalkProxy.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/GuideBtn.h"

namespace {

// Half of the listener key. OnEnable and OnDisable must use the same text, or the removal misses
// the listener.
constexpr const char* kRefreshOp = "RandomEventList::Refresh";
constexpr int kRoleCount = 6;
constexpr engine::Vec2 kPanelSize{640, 900};

// A missing node or one without a button is skipped silently.
void OnClick(engine::Node* n, std::function<void()> f) {
    if (auto* b = n ? n->GetComponent<engine::Button>() : nullptr) b->onClick.AddListener(std::move(f));
}

using ui::Show;

engine::Node* BuildCell(engine::Node* parent) {
    // The panel is 10 lower than the cell height, which leaves the gap between rows, as the list's
    // own spacing is 0.
    engine::Node* row = UILayout::Panel("cell", parent, {0, 0}, {600, RandomEventList::kCellHeight - 10},
                                        {1, 0.97f, 0.9f, 1})
                            ->node();
    auto* cell = row->AddComponent<RandomEventCell>();
    cell->eventName = UILayout::Label("eventName", row, {-120, 15}, {320, 50}, "", 28);
    cell->timeOb = UILayout::Rect("timeOb", row, {-120, -28}, {320, 36});
    cell->timeText = UILayout::Label("timeText", cell->timeOb, {0, 0}, {320, 36}, "", 24);
    // Role 1 lands at index 0 and role 6 at index 5; RefreshCellView counts on this offset. All
    // the pictures share one place in the row.
    for (int id = 1; id <= kRoleCount; ++id) {
        engine::Image* img = UILayout::Panel("Role" + std::to_string(id), row, {-250, 0}, {80, 80}, UILayout::kIcon);
        // Keeps the picture from catching taps meant for the row or the scrolling list.
        img->SetRaycastTarget(false);
        cell->roleImage.push_back(img->node());
    }
    cell->okBt = UILayout::MakeButton("OkBt", row, {200, 0}, {150, 70}, UILayout::kConfirm, "查看")->node();
    cell->normalBt = UILayout::MakeButton("normalBt", row, {200, 0}, {150, 70}, UILayout::kConfirm, "前往")->node();
    cell->viewJumpBt = UILayout::MakeButton("viewJumpBt", row, {200, 0}, {150, 70}, UILayout::kVideo, "前往")->node();
    // The three buttons overlap and share one handler. RefreshCellView shows one at a time, and
    // OnOk decides from the event what the tap does.
    for (engine::Node* b : {cell->okBt, cell->normalBt, cell->viewJumpBt}) OnClick(b, [cell] { cell->OnOk(); });
    cell->GuideBtnCtl = GuideBtn::Attach(*cell->okBt, {43200}, false);
    return row;
}

}  // namespace

// ---- window ----

void RandomEventListView::Bind() {
    eventList = BindComponent<RandomEventList>("Bg/List");
    OnClick(BindNode("Bg/btnClose"), [this] { OnClose(); });
}

// The kind of the payload: its value, or its name ("ROLE_ANI").
static RandomEvent KindOf(const ViewData& data) {
    // An int is taken as the enum value without a range check; a name is looked up only when there
    // is no int.
    if (std::optional<int> v = ViewIntArg(data, 0)) return static_cast<RandomEvent>(*v);
    const std::string name = ViewTextArg(data, 0).value_or("");
    // The position in this array is the enum value, so ROLE_ANI gives 3. The order must follow
    // RandomEvent.
    const char* names[] = {"UPGRADE", "WORK", "TRAVEL_ITEM", "ROLE_ANI", "VIEW_JUMP"};
    for (int i = 0; i < 5; ++i)
        if (name == names[i]) return static_cast<RandomEvent>(i);
    engine::Log::Error("RandomEventListView: no event kind in the payload");
    return static_cast<RandomEvent>(-1);
}

void RandomEventListView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    if (eventList) eventList->Init(KindOf(data));
}

void RandomEventListView::OnClose() {
    Close(true);
}

void RandomEventListView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<RandomEventListView>();
    engine::Node* bg = PopupLayout::Frame(root, *view, kPanelSize, false);
    PopupLayout::CloseButton(bg, kPanelSize);
    UILayout::Label("Title", bg, {0, kPanelSize.y / 2 - 50}, {400, 60}, "随机事件", 34);
    engine::Node* viewport = UILayout::Rect("List", bg, {0, -30}, {620, 780});
    engine::Node* content = UILayout::Rect("Content", viewport, {0, 0}, {620, 780});
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content->rectTransform());
    scroll->horizontal = false;
    auto* list = viewport->AddComponent<RandomEventList>();
    list->scroller = viewport->AddComponent<engine::RecycleList>();
    list->scroller->spacing = 0;
    list->noneImg = UILayout::Label("noneImg", bg, {0, 0}, {400, 80}, "暂无事件", 30)->node();
}

// ---- list ----

void RandomEventList::Init(RandomEvent kind) {
    // The source is set before the reload below, which needs it to get its rows.
    if (scroller) scroller->SetDataSource(this);
    eventType = kind;
    // Held by pointer, not copied, so changes the proxy makes to this list appear at the next
    // Reload without another Init.
    if (std::vector<RandomEventData>* list = RandomEventProxy::GetRandomEventDataList(kind)) eventDataList = list;
    Reload(false);
}

// Opening the window starts at the top; the refresh event passes true, so the player's scroll
// position is kept.
void RandomEventList::Reload(bool keepPosition) {
    Show(noneImg, Count() == 0);
    if (scroller) scroller->ReloadData(keepPosition);
}

int RandomEventList::Count() {
    return eventDataList ? static_cast<int>(eventDataList->size()) : 0;
}

engine::Node* RandomEventList::CellFor(engine::RecycleList& list, int index) {
    // A recycled row is used first and a new one built only when none is free, so button listeners
    // are added once per row.
    engine::Node* row = list.DequeueCell();
    if (!row) row = BuildCell(list.content());
    row->SetName("cell" + std::to_string(index));
    auto* cell = row->GetComponent<RandomEventCell>();
    if (!eventDataList || index < 0 || index >= Count()) return row;
    // Source and index must be set before SetData, because it ends in Update, which reads the time
    // through them.
    cell->source = eventDataList;
    cell->index = index;
    cell->SetData((*eventDataList)[static_cast<size_t>(index)]);
    return row;
}

void RandomEventList::OnEnable() {
    // Listens only while enabled; OnDisable removes the same key, so a hidden list does no
    // reloads.
    ListenerManager::Add(GEventType::RefleshRandomEventList,
                         {{this, kRefreshOp}, [this](const EventArgs&) { Reload(true); }});
}

void RandomEventList::OnDisable() {
    ListenerManager::Remove(GEventType::RefleshRandomEventList, CallbackKey{this, kRefreshOp});
}

// ---- row ----

void RandomEventCell::SetData(const RandomEventData& data) {
    eventData = data;
    RefreshCellView();
    if (data.ID != kGuideEventId || !GuideBtnCtl) return;
    // A recycled row may show another event by then: only the row still showing it is marked.
    engine::Handle<RandomEventCell> self(this);
    ScheduleHelper::ScheduleOnce([self] {
        if (self && self->eventData.ID == kGuideEventId) self->GuideBtnCtl->DoMark(43200);
    }, kGuideMarkDelay);
}

void RandomEventCell::RefreshCellView() {
    const RandomEventData& d = eventData;
    if (eventName) eventName->SetText(CfgManager::GetLanguage(d.name));
    Show(timeOb, d.haveTime);
    // A Home event of kind ROLE_ANI for role 3 shows normalBt and picture index 2. A Home
    // VIEW_JUMP shows viewJumpBt and the first picture, whatever its role. Events of other scenes
    // show okBt and no picture.
    bool house = d.sceneType == static_cast<int>(ScenesType::Home);
    type = house ? Type::HOUSE : Type::NORMAL;
    Show(okBt, !house);
    bool viewJump = d.eventType == static_cast<int>(RandomEvent::VIEW_JUMP);
    Show(normalBt, house && !viewJump);
    Show(viewJumpBt, house && viewJump);
    for (size_t i = 0; i < roleImage.size(); ++i)
        Show(roleImage[i], house && (viewJump ? i == 0 : static_cast<int>(i) + 1 == d.roleID));
    // Fills the time text now, so a reused row does not show the previous event's time until the
    // next frame.
    Update();
}

void RandomEventCell::Update() {
    size_t i = static_cast<size_t>(index);
    // The list may have shifted since the row was filled, so the ID is compared as well as the
    // index. On a mismatch the row keeps its last known time until a reload.
    if (source && index >= 0 && i < source->size() && (*source)[i].ID == eventData.ID)
        eventData.timeLeft = (*source)[i].timeLeft;
    if (eventData.haveTime && timeText)
        timeText->SetText(TimeHelper::GetFormatTimeMinute(static_cast<int>(eventData.timeLeft)));
}

void RandomEventCell::OnOk() {
    // A local copy, because closing the window below may destroy this row while its event is still
    // being read.
    RandomEventData d = eventData;
    bool viewJump = d.eventType == static_cast<int>(RandomEvent::VIEW_JUMP);
    if (type == Type::NORMAL) {
        // The callback captures its own copy too, so the right event is completed even if the row
        // is gone or reused when the dialogue ends.
        EventTalkProxy::OpenTalkView(d, [d](bool chosen) { TalkCallback(d, chosen); }, nullptr);
    } else if (viewJump) {
        ViewManager::CloseView(ViewType::RandomEventListView, true);
        ViewType target;
        // The link is a window name from the config. By now the list is already closed, so an
        // unknown name leaves only the log line.
        if (ViewTypeFromName(d.linkType, target))
            ViewManager::OpenView(target, {true});
        else
            engine::Log::Error("RandomEventsCfg " + std::to_string(d.ID) + ": linkType \"" + d.linkType +
                               "\" names no window");
    } else if (d.eventType == static_cast<int>(RandomEvent::ROLE_ANI)) {
        // The hook is optional; without it the tap just closes the list.
        if (lookAtNpc) lookAtNpc(d.roleID);
        ViewManager::CloseView(ViewType::RandomEventListView, true);
    }
}

void RandomEventCell::TalkCallback(const RandomEventData& data, bool isClickOption) {
    // A dialogue that ends without a chosen option leaves the event open, so it can be tried
    // again.
    if (isClickOption) RandomEventProxy::SetRandomEventComplete(data);
}
