/*
 * Shows the current task of one main chain as a slot on the home page, where a tap jumps to the
 * task's view or claims it. Task, chain and chapter listeners are added in Awake and last until
 * OnDestroy, so a slot that has hidden itself can still be brought back by them; the two that only
 * update the description live from enable to disable. Refresh draws the slot from TaskProxy, and
 * playChangeAni runs it in the middle of a squash tween when the task changes. PlaceOnHome creates
 * the slots for chains 1 to 3.
 */
#include "progress/TaskMainChainItem.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/skeleton/SpineHelper.h"
#include "core/time/ScheduleHelper.h"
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
#include "ui/widgets/GuideBtn.h"

namespace {
// The slots sit between the home page's button columns, under the top bar and its purse row.
constexpr engine::Vec2 kSlotsPos{0, 355};  // a band under the top bar, clear of the house's middle

// A null record is in no state, so callers may pass a lookup result unchecked.
bool IsState(const TaskData* r, TaskState s) {
    return r && r->State == static_cast<int>(s);
}
}  // namespace

void TaskMainChainItem::Awake() {
    auto refreshFor = [this](const EventArgs& a) {
        // Looked up at each event because the chain moves on to other tasks; the event carries a
        // task id and concerns this slot only if it is the chain's current one.
        const TaskData* r = TaskProxy::GetMainTaskByChain(Chain);
        if (r && !a.empty() && EventArg<int>(a, 0) == r->Id) Refresh();
    };
    // Passing this as the last argument makes it the owner, by which RemoveAll in OnDestroy finds
    // the listener.
    ListenerManager::Add(GEventType::TaskStateChange, {{this, "Refresh"}, refreshFor}, this);
    ListenerManager::Add(GEventType::TaskMainChainRefresh, {{this, "Swap"}, [this](const EventArgs& a) {
                             if (!a.empty() && EventArg<int>(a, 0) == Chain) playChangeAni();
                         }},
                         this);
    // Unlike the chain event, this one is not filtered, so each slot with a task plays the swap.
    ListenerManager::Add(GEventType::TaskMainChapterRefresh,
                         {{this, "SwapChapter"}, [this](const EventArgs&) { playChangeAni(); }}, this);
    // A slot may be enabled before the task data is ready; this fills it once loading is done.
    ListenerManager::Add(GEventType::GameInitLoadingOk, {{this, "Loaded"}, [this](const EventArgs&) { Refresh(); }},
                         this);
}

void TaskMainChainItem::OnDestroy() {
    ListenerManager::RemoveAll(this);
    // The delayed description update captures this, so it must not run after the component is
    // gone.
    ScheduleHelper::UnScheduleOwner(this);
    if (_sequence) _sequence->Kill();
}

void TaskMainChainItem::OnEnable() {
    _isPlayChangeAni = false;
    Refresh();
    // A part upgrade matters here only to tasks of type Task2, and a money change below only to
    // Task15. Events missed while disabled are made up for by the Refresh above.
    ListenerManager::Add(GEventType::PartUpgrade, {{this, "PartUpgrade"}, [this](const EventArgs&) {
                             const TaskCfg* cfg = nullptr;
                             if (const TaskData* r = TaskProxy::GetMainTaskByChain(Chain))
                                 cfg = CfgManager::GetCfg<TaskCfg>(r->Id, false);
                             if (cfg && cfg->taskType == static_cast<int>(TaskType::Task2)) RefreshDesLater();
                         }});
    ListenerManager::Add(GEventType::MoneyChange, {{this, "MoneyChange"}, [this](const EventArgs&) {
                             const TaskCfg* cfg = nullptr;
                             if (const TaskData* r = TaskProxy::GetMainTaskByChain(Chain))
                                 cfg = CfgManager::GetCfg<TaskCfg>(r->Id, false);
                             if (cfg && cfg->taskType == static_cast<int>(TaskType::Task15)) RefreshDesLater();
                         }});
}

void TaskMainChainItem::OnDisable() {
    if (_sequence) _sequence->Kill();
    _sequence = nullptr;
    // The killed tween does not reach its completion callback, which otherwise clears the flag;
    // left set, it would make OnClick ignore taps.
    _isPlayChangeAni = false;
    transform()->SetLocalScale({1, 1, 1});
    // These two were added without an owner, so they are removed by key, and the names must match
    // those in OnEnable.
    ListenerManager::Remove(GEventType::PartUpgrade, CallbackKey{this, "PartUpgrade"});
    ListenerManager::Remove(GEventType::MoneyChange, CallbackKey{this, "MoneyChange"});
}

void TaskMainChainItem::RefreshDesLater() {
    // The task is looked up when the delayed call runs, so the text belongs to whatever task the
    // chain has by then.
    ScheduleHelper::ScheduleOnce({this, "Des"}, [this] {
        if (const TaskData* r = TaskProxy::GetMainTaskByChain(Chain); r && DesText)
            DesText->SetText(TaskProxy::GetDes(r->Id));
    }, 0);
}

void TaskMainChainItem::Refresh() {
    const TaskData* r = Chain ? TaskProxy::GetMainTaskByChain(Chain) : nullptr;
    if (!r) return;
    if (IsState(r, TaskState::GetReward)) {
        engine::Handle<engine::Node> self(node());
        // Hiding a claimed slot is put off, which gives a Refresh with a new task the chance to
        // cancel it. The handle covers a node destroyed in the meantime.
        ScheduleHelper::ScheduleOnce({this, "Hide"}, [self] {
            if (self) self->SetActive(false);
        }, 0);
        return;
    }
    // A hide left over from the previous task would otherwise switch off the slot that now shows a
    // new one.
    ScheduleHelper::UnSchedule(CallbackKey{this, "Hide"});
    const bool met = IsState(r, TaskState::Complete);
    if (Bg2) Bg2->SetActive(met);
    // The slot may have been hidden after an earlier claim.
    node()->SetActive(true);
    const TaskCfg* cfg = CfgManager::GetCfg<TaskCfg>(r->Id, false);
    if (!cfg) return;
    if (DesText) DesText->SetText(TaskProxy::GetDes(r->Id));
    auto shown = TaskProxy::GetShownReward(cfg->tastDrop);
    const ItemCfg* item = shown ? CfgManager::GetCfg<ItemCfg>(shown->itemId, false) : nullptr;
    if (!item) return;
    if (Icon) UIHelper::SetImage(Icon, std::string(UIHelper::ItemIconPath) + item->itemIcon, true);
    if (NumText) NumText->SetText(std::to_string(shown->num));
    Play(met ? "wancheng" : "idle", true);
}

void TaskMainChainItem::OnClick() {
    const TaskData* r = TaskProxy::GetMainTaskByChain(Chain);
    // While a swap has its flag set, the text on screen may belong to the old task and the record
    // to the new one, so taps are dropped.
    if (!r || IsState(r, TaskState::GetReward) || _isPlayChangeAni) return;
    const TaskCfg* cfg = CfgManager::GetCfg<TaskCfg>(r->Id, false);
    if (!cfg) return;
    // A running task with linkType "0" matches neither branch, and the tap does nothing.
    if (IsState(r, TaskState::Executing) && cfg->linkType != "0") {
        ViewManager::JumpToView(cfg->linkType, cfg->linkValue);
    } else if (IsState(r, TaskState::Complete)) {
        TaskProxy::GetTaskReward(r->Id);
        TaskProxy::sink.playSound("TaskComplete");
    }
}

void TaskMainChainItem::Play(const std::string& clip, bool loop) {
    effectClip = clip;
    if (!effect) return;
    if (loop) {
        effect->PlayAnim(0, clip, true);
    } else {
        // A clip that plays once hands over to the looping idle when it ends.
        effect->PlayAnim(0, clip, false, [this](const std::string&) { Play("idle", true); }, true);
    }
}

void TaskMainChainItem::playChangeAni() {
    if (!TaskProxy::GetMainTaskByChain(Chain)) return;
    _isPlayChangeAni = true;
    node()->SetActive(true);
    Play("start", false);
    if (_sequence) _sequence->Kill();
    engine::Handle<engine::Node> self(node());
    _sequence = engine::Tweens::NewSequence();
    // Refresh runs at 0.01 of the height, so the change of text and icon is not seen.
    _sequence->Append(engine::NodeTweens::ScaleY(transform(), 0.01f, kSwapSeconds))
        .AppendCallback([this] { Refresh(); })
        .AppendInterval(kSwapPause)
        .Append(engine::NodeTweens::ScaleY(transform(), 1.0f, kSwapSeconds))
        .OnComplete([this] {
            _sequence = nullptr;
            _isPlayChangeAni = false;
        })
        .SetLink([self] { return static_cast<bool>(self); });
}

TaskMainChainItem* TaskMainChainItem::Create(const std::string& name, engine::Node* parent, int chain) {
    engine::Button* btn = UILayout::MakeButton(name, parent, {0, 0}, {420, 60}, UILayout::kPanel, "", "");
    engine::Node* n = btn->node();
    auto* slot = n->AddComponent<TaskMainChainItem>();
    slot->Chain = chain;
    slot->Bg2 = UILayout::Panel("Bg2", n, {0, 0}, {430, 68}, {1, 0.9f, 0.4f, 0.5f})->node();
    // At 430 by 68 against the slot's 420 by 60, the highlight shows as a rim of 5 and 4 units; as
    // first sibling it stays behind the text and icon.
    slot->Bg2->SetSiblingIndex(0);
    slot->Bg2->SetActive(false);
    slot->DesText = UILayout::Label("DesText", n, {-36, 0}, {328, 56}, "", 20, engine::TextAnchor::MiddleLeft);
    slot->Icon = UILayout::Panel("Icon", n, {168, 7}, {40, 40}, UILayout::kIcon);
    slot->NumText = UILayout::Label("NumText", n, {168, -19}, {80, 22}, "", 18);
    btn->onClick.AddListener([slot] { slot->OnClick(); });
    if (chain == kGuideChain) GuideBtn::Attach(*n, {40900, 41300}, true, true);
    if (chain == 1) GuideBtn::Attach(*n, {80400}, true, true);
    return slot;
}

void TaskMainChainItem::PlaceOnHome(engine::Node& page) {
    engine::Node* slots = UILayout::Rect("TaskMainChain", &page, kSlotsPos, {420, 240});
    // Chains 1, 2 and 3 sit at y 64, 0 and -64; slots 60 high on a step of 64 leave gaps of 4.
    for (int chain = 1; chain <= 3; ++chain)
        Create("TaskMainChainItem" + std::to_string(chain), slots, chain)
            ->node()->rectTransform()->SetAnchoredPosition({0, 64.0f - 64.0f * static_cast<float>(chain - 1)});
}
