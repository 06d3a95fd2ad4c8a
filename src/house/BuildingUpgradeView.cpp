/*
 * Shows every floor and its rooms as rows, with a side panel for the entry picked. Row events lead
 * to SelectFloor or SelectRoom, which fill the panel and let SetButtons choose between unlocking
 * and counting down. At most one of _floorInfo and _roomInfo is set, and the unlock and video
 * buttons act on it. State change events redraw the rows and the panel, and a timer refreshes the
 * rows each second. The window and the panel slide separately, through _sequence and _sequenceMsg.
 */
#include "house/BuildingUpgradeView.h"

#include "config/CfgManager.h"
#include "config/DisorderlyType.h"
#include "core/events/ListenerManager.h"
#include "core/platform/Platform.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/Countdown.h"
#include "core/time/TimeHelper.h"
#include "core/util/TransformExtensions.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "house/RoomUpgradeView.h"
#include "state/CommonProxy.h"
#include "state/HouseProxy.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/ViewManager.h"

namespace {

// Together with the window pointer this is the key for all five listeners, and OnDisable removes
// them by it.
constexpr const char* kListen = "BuildingUpgradeView";

using ui::Show;
void SetText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}
bool Is(int state, LockEnum e) {
    return state == static_cast<int>(e);
}

}  // namespace

// Divides summed current levels by summed maximum levels, so rooms with more levels weigh more.
// Rooms at 3 of 10 and 5 of 10 give 800 / 20 = 40, and fractions are dropped. An unknown floor or
// a maximum of zero gives 0.
int BuildingUpgradeView::FloorRate(int floorId) {
    const auto* cfg = CfgManager::GetCfg<BuildFloorCfg>(floorId, false);
    if (!cfg) return 0;
    long long cur = 0, max = 0;
    for (size_t i = 0; i < cfg->Room.size() && i < kRoomRows; ++i) {
        if (const RoomMsg* m = HouseProxy::GetRoomMsg(cfg->Room[i])) {
            cur += m->TotalCurLv;
            max += m->TotalMaxLv;
        }
    }
    return max > 0 ? static_cast<int>(cur * 100 / max) : 0;
}

std::string BuildingUpgradeView::Remaining(double start, int openTime) {
    // A countdown that is over but not yet opened by the model reads as 0 instead of a negative
    // number; 12.9 seconds reads as 12.
    double left = Countdown::Remaining(openTime, start);
    return std::to_string(static_cast<long long>(left > 0 ? left : 0)) + "秒";
}

// Compares exactly, which relies on the slide ending precisely on kMsgInX. Positions passed on the
// way count as not shown.
bool BuildingUpgradeView::MsgShown() const {
    return MsgNode && MsgNode->transform()->localPosition().x == kMsgInX;
}

// ---- showing ----

void BuildingUpgradeView::OnEnable() {
    BaseView::OnEnable();
    // The handlers need their arguments to be stored as int; std::any_cast throws
    // std::bad_any_cast for any other type.
    ListenerManager::Add(GEventType::BUpgradeSelLockFloor,
                         {{this, kListen}, [this](const EventArgs& a) { SelectFloor(std::any_cast<int>(a.at(0))); }});
    ListenerManager::Add(GEventType::BUpgradeSelLockRoom,
                         {{this, kListen}, [this](const EventArgs& a) { SelectRoom(std::any_cast<int>(a.at(0))); }});
    ListenerManager::Add(GEventType::BUpgradeOpenRoom, {{this, kListen}, [this](const EventArgs& a) {
                                                            SlideOut(std::any_cast<int>(a.at(0)),
                                                                     std::any_cast<int>(a.at(1)));
                                                        }});
    ListenerManager::Add(GEventType::RoomStateChange,
                         {{this, kListen}, [this](const EventArgs& a) { OnStateChange(false, std::any_cast<int>(a.at(0))); }});
    ListenerManager::Add(GEventType::FloorStateChange,
                         {{this, kListen}, [this](const EventArgs& a) { OnStateChange(true, std::any_cast<int>(a.at(0))); }});
    // The rows are filled directly so that their content does not depend on when the timer first
    // fires.
    for (FloorRow& row : _floorList) RefreshFloor(row);
    _rowsTimer = ScheduleHelper::Schedule({this, "BuildingUpgradeView::Rows"}, [this] { TickRows(); }, 1.f,
                                          ScheduleHelper::Repeatforever, 0.f);
}

void BuildingUpgradeView::OnDisable() {
    // Must list the same events as OnEnable. An event added there and not here would keep a
    // handler holding this window's pointer.
    for (GEventType e : {GEventType::BUpgradeSelLockFloor, GEventType::BUpgradeSelLockRoom, GEventType::BUpgradeOpenRoom,
                         GEventType::RoomStateChange, GEventType::FloorStateChange})
        ListenerManager::Remove(e, CallbackKey{this, kListen});
    // These point into the house model and are dropped with the selection, so a disabled window
    // keeps no entry to act on.
    _roomInfo = nullptr;
    _floorInfo = nullptr;
    _cdStartTime = 0;
    ScheduleHelper::UnSchedule(_scheduleCD);
    ScheduleHelper::UnSchedule(_rowsTimer);
    _scheduleCD = _rowsTimer = 0;
}

void BuildingUpgradeView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    // Seconds taken off by one video, or 0 when the config has no value.
    _openReduceTime = CfgManager::GetDisorderlyValue(DisorderlyType::BuildAd, 0).value_or(0);
    SlideIn();
}

// ---- rows ----

void BuildingUpgradeView::RefreshFloor(FloorRow& row) {
    SetText(row.NumText, std::to_string(row.floorId) + "层");
    const FloorInfo* info = HouseProxy::GetFloorInfo(row.floorId);
    const auto* cfg = CfgManager::GetCfg<BuildFloorCfg>(row.floorId, false);
    if (!info || !cfg) return;
    for (size_t i = 0; i < row.rooms.size(); ++i) {
        // Rows beyond the floor's room list are hidden and get id 0. With two rooms configured,
        // the row at index 2 is switched off.
        bool on = i < cfg->Room.size();
        Show(row.rooms[i].node, on);
        row.rooms[i].roomId = on ? cfg->Room[i] : 0;
        if (on) RefreshRoom(row.rooms[i]);
    }
    bool open = Is(info->LockState, LockEnum::Open);
    Show(row.OpenObj, open);
    Show(row.LockText ? row.LockText->node() : nullptr, !open);
    Show(row.BtnObj, !open);
    if (Is(info->LockState, LockEnum::UnlockCD))
        SetText(row.LockText, "修建仍需：" + Remaining(info->UnlockStartTime, cfg->OpenTime));
    if (Is(info->LockState, LockEnum::Lock)) SetText(row.LockText, "未解锁");
    SetText(row.RateText, std::to_string(FloorRate(row.floorId)) + "%");
}

void BuildingUpgradeView::RefreshRoom(RoomRow& row) {
    const RoomInfo* info = HouseProxy::GetRoomInfo(row.roomId);
    const auto* cfg = CfgManager::GetCfg<BuildRoomCfg>(row.roomId, false);
    if (!info || !cfg) return;
    SetText(row.NameText, CfgManager::GetLanguage(cfg->name));
    Show(row.LockText ? row.LockText->node() : nullptr, !Is(info->LockState, LockEnum::Open));
    if (Is(info->LockState, LockEnum::UnlockCD)) SetText(row.LockText, Remaining(info->UnlockStartTime, cfg->OpenTime));
    if (Is(info->LockState, LockEnum::Lock)) SetText(row.LockText, "未解锁");
}

void BuildingUpgradeView::TickRows() {
    // Redraws every row, because the remaining times of floors and rooms being unlocked change
    // each second.
    for (FloorRow& row : _floorList) RefreshFloor(row);
}

// ---- the side panel ----

void BuildingUpgradeView::SelectFloor(int floorId) {
    const auto* cfg = CfgManager::GetCfg<BuildFloorCfg>(floorId, false);
    FloorInfo* info = HouseProxy::GetFloorInfo(floorId);
    if (!cfg || !info) return;
    // Cleared before SetButtons runs, because WriteCountdown prefers _roomInfo and a leftover room
    // would supply the start time for this floor's countdown.
    _roomInfo = nullptr;
    SetText(NameText, CfgManager::GetLanguage(cfg->name));
    SetText(DesText, CfgManager::GetLanguage(cfg->desc));
    SetText(LimitText, CfgManager::GetLanguageByLimitId(cfg->OpenLimit));
    _floorInfo = info;
    SetButtons(info->LockState, cfg->ConsumeId, info->UnlockStartTime, cfg->OpenTime);
    ShowMsg();
}

void BuildingUpgradeView::SelectRoom(int roomId) {
    const auto* cfg = CfgManager::GetCfg<BuildRoomCfg>(roomId, false);
    RoomInfo* info = HouseProxy::GetRoomInfo(roomId);
    if (!cfg || !info) return;
    _floorInfo = nullptr;
    SetText(NameText, CfgManager::GetLanguage(cfg->name));
    SetText(DesText, CfgManager::GetLanguage(cfg->desc));
    SetText(LimitText, CfgManager::GetLanguageByLimitId(cfg->OpenLimit));
    _roomInfo = info;
    SetButtons(info->LockState, cfg->ConsumeId, info->UnlockStartTime, cfg->OpenTime);
    ShowMsg();
}

void BuildingUpgradeView::SetButtons(int state, int consumeId, double start, int openTime) {
    bool locked = Is(state, LockEnum::Lock);
    Show(UnlockBtnObj, locked);
    if (locked) {
        const auto* c = CfgManager::GetCfgByUniqueKey<ConsumeCfg>(consumeId, 1, false);
        // The button shows only the first amount of the cost, or 0 without one. OnUnlock pays by
        // the consume id, not by this number.
        _costNum = c && !c->consumeNumber.empty() ? c->consumeNumber[0] : 0;
        SetText(CostText, std::to_string(_costNum));
    }
    bool counting = Is(state, LockEnum::UnlockCD);
    Show(OpenBtnObj, counting);
    // Cancelled for every state, so picking another entry never leaves the previous countdown
    // writing into the label.
    ScheduleHelper::UnSchedule(_scheduleCD);
    _scheduleCD = 0;
    _cdStartTime = 0;
    if (!counting) return;
    _cdStartTime = start;
    _cdCount = openTime;
    WriteCountdown();
    _scheduleCD = ScheduleHelper::Schedule({this, "BuildingUpgradeView::CD"}, [this] { WriteCountdown(); }, 1.f,
                                           ScheduleHelper::Repeatforever, 0.f);
}

void BuildingUpgradeView::WriteCountdown() {
    // A start of 0 marks that no countdown is being shown.
    if (_cdStartTime == 0) return;
    // Prefers the start time now in the model, so a change to it appears at the next write; the
    // stored one serves only when nothing is selected.
    double start = _roomInfo ? _roomInfo->UnlockStartTime : _floorInfo ? _floorInfo->UnlockStartTime : _cdStartTime;
    SetText(CDText, Remaining(start, _cdCount));
}

void BuildingUpgradeView::OnStateChange(bool floor, int id) {
    for (FloorRow& row : _floorList) RefreshFloor(row);
    // Gives 0 when the event's kind is not the one selected. A floor event while a room is shown
    // redraws the rows and leaves the panel alone.
    int shown = floor ? (_floorInfo ? _floorInfo->ID : 0) : (_roomInfo ? _roomInfo->ID : 0);
    if (shown == 0 || shown != id) return;
    int state = floor ? _floorInfo->LockState : _roomInfo->LockState;
    if (Is(state, LockEnum::Open)) {
        // The selection is dropped first, so OnUnlock and OnVideo find nothing to act on while the
        // panel slides away. SetButtons with the open state then hides both buttons and stops the
        // timer, ignoring the zeros.
        _floorInfo = nullptr;
        _roomInfo = nullptr;
        SetButtons(state, 0, 0, 0);
        HideMsg();
        return;
    }
    // Selecting the entry again refills the panel, for example replacing the unlock button with
    // the countdown after a payment.
    floor ? SelectFloor(id) : SelectRoom(id);
}

// The same conditions and payment as the unlock window, whatever the cost's kind.
void BuildingUpgradeView::OnUnlock() {
    // Takes the limit and cost from the selected entry's config, checks the state, then the
    // conditions, and pays last. Each earlier exit leaves the player's holdings untouched.
    int limit = 0, consume = 0;
    if (_floorInfo) {
        const auto* cfg = CfgManager::GetCfg<BuildFloorCfg>(_floorInfo->ID, false);
        if (!cfg) return;
        limit = cfg->OpenLimit;
        consume = cfg->ConsumeId;
    } else if (_roomInfo) {
        const auto* cfg = CfgManager::GetCfg<BuildRoomCfg>(_roomInfo->ID, false);
        if (!cfg) return;
        limit = cfg->OpenLimit;
        consume = cfg->ConsumeId;
    } else {
        return;
    }
    // One of the two pointers is set here, since the last branch above has already returned when
    // both are null.
    int state = _floorInfo ? _floorInfo->LockState : _roomInfo->LockState;
    // An entry already counting down or open must not be paid for a second time.
    if (!Is(state, LockEnum::Lock)) return;
    // A limit id of 0 or less means there is no condition to check.
    if (limit > 0 && !CommonProxy::CheckLimit(limit)) {
        ToastManager::ShowToast("限制条件未达成！", ToastEnum::Tips);
        return;
    }
    if (!CommonProxy::CheckAndConsume(consume, 1, true)) return;
    // Nothing is redrawn here; the panel follows when the state change event reaches
    // OnStateChange.
    if (_floorInfo) {
        HouseProxy::UnlockFloor(_floorInfo->ID, true);
    } else {
        HouseProxy::UnlockRoom(_roomInfo->ID, true);
    }
}

void BuildingUpgradeView::OnVideo() {
    // Kind, id and seconds are copied before the video starts, so picking another entry meanwhile
    // does not change which one is shortened.
    bool floor = _floorInfo != nullptr;
    int id = floor ? _floorInfo->ID : _roomInfo ? _roomInfo->ID : 0;
    int seconds = _openReduceTime;
    if (id == 0) return;
    Platform::CreateRewardVideo(
        [floor, id, seconds](bool ok) {
            if (!ok) return;
            floor ? HouseProxy::ReduceFloorUnlockCD(id, seconds) : HouseProxy::ReduceRoomUnlockCD(id, seconds);
        },
        "", "");
}

// ---- slides ----

void BuildingUpgradeView::SlideIn() {
    // A slide in progress or a window already in place ignores the call, so two sequences never
    // move MainNode together.
    if (_sequence || _isOpen || !MainNode) return;
    TransformExtensions::SetLocalPositionY(MainNode->transform(), kHiddenY);
    _sequence = engine::Tweens::NewSequence();
    // Overshoots to 20, then settles at 0.
    _sequence->Append(engine::NodeTweens::MoveLocalY(MainNode->transform(), 20, 0.3f));
    _sequence->Append(engine::NodeTweens::MoveLocalY(MainNode->transform(), 0, 0.1f));
    // The handle lets the callback notice that the window is gone by the time the slide ends.
    engine::Handle<BuildingUpgradeView> self(this);
    _sequence->OnComplete([self] {
        if (!self) return;
        self->_sequence = nullptr;
        // Set only on arrival, so SlideOut is ignored while the window is still coming in.
        self->_isOpen = true;
    });
}

void BuildingUpgradeView::SlideOut(int floorId, int roomId) {
    // Room id 0 is a plain close, which also sends the side panel out. A positive id continues to
    // that room's window once the slide ends.
    if (roomId == 0) HideMsg();
    if (_sequence || !_isOpen || !MainNode) return;
    _sequence = engine::Tweens::NewSequence();
    _sequence->Append(engine::NodeTweens::MoveLocalY(MainNode->transform(), 20, 0.1f));
    _sequence->Append(engine::NodeTweens::MoveLocalY(MainNode->transform(), kHiddenY, 0.3f));
    engine::Handle<BuildingUpgradeView> self(this);
    _sequence->OnComplete([self, floorId, roomId] {
        if (!self) return;
        self->_sequence = nullptr;
        self->_isOpen = false;
        if (roomId > 0)
            ViewManager::OpenView(ViewType::RoomUpgradeView,
                                  {static_cast<int>(RUViewOpenType::JVUnlock), floorId, roomId});
        self->Close(false);
    });
}

void BuildingUpgradeView::ShowMsg() {
    // The callers have already written the new texts, so a panel that is in place or moving needs
    // no new slide.
    if (!MsgNode || MsgShown() || _sequenceMsg) return;
    TransformExtensions::SetLocalPositionX(MsgNode->transform(), kMsgOutX);
    _sequenceMsg = engine::Tweens::NewSequence();
    _sequenceMsg->Append(engine::NodeTweens::MoveLocalX(MsgNode->transform(), kMsgInX - 20, 0.3f));
    _sequenceMsg->Append(engine::NodeTweens::MoveLocalX(MsgNode->transform(), kMsgInX, 0.1f));
    engine::Handle<BuildingUpgradeView> self(this);
    _sequenceMsg->OnComplete([self] {
        if (self) self->_sequenceMsg = nullptr;
    });
}

void BuildingUpgradeView::HideMsg() {
    if (!MsgNode || MsgNode->transform()->localPosition().x == kMsgOutX) return;
    // The running slide is stopped first, otherwise both sequences would set the panel's x. The
    // new one starts from wherever the panel stands.
    if (_sequenceMsg) _sequenceMsg->Kill();
    float x = MsgNode->transform()->localPosition().x;
    _sequenceMsg = engine::Tweens::NewSequence();
    // Moves 20 further in before leaving, the reverse of the overshoot in ShowMsg.
    _sequenceMsg->Append(engine::NodeTweens::MoveLocalX(MsgNode->transform(), x - 20, 0.1f));
    _sequenceMsg->Append(engine::NodeTweens::MoveLocalX(MsgNode->transform(), kMsgOutX, 0.3f));
    engine::Handle<BuildingUpgradeView> self(this);
    _sequenceMsg->OnComplete([self] {
        if (self) self->_sequenceMsg = nullptr;
    });
}
