/*
 * Runs the lock panel that floats at a room: its conditions while locked, its countdown while
 * unlocking, and the buttons that open the unlock window. Two switches decide visibility: the root
 * node follows the room and floor state through Refresh, and MainNode inside it waits for the
 * ShowLimit condition through ShowCheck. SetData binds a room and starts the event listeners; from
 * then on events call Refresh, while one-second timers started in OnEnable update the texts
 * between events. Each timer id is kept in a field, so it can be cancelled before it is booked
 * again.
 */
#include "house/RoomLockMsgCtl.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/Countdown.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "house/BuildingUnlockView.h"
#include "house/CameraControl.h"
#include "house/PanelPin.h"
#include "house/RoomCtl.h"
#include "state/CommonProxy.h"
#include "state/HouseProxy.h"
#include "state/LockEnum.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/UIRedPoint.h"
#include "core/events/ListenerManager.h"
#include "ui/widgets/GuideBtn.h"

RoomLockMsgCtl* RoomLockMsgCtl::Build(const std::string& name, engine::Node* parent) {
    engine::Node* root = UILayout::Rect(name, parent, {0, 0}, {260, 170});
    // Inactive before the component is added, so the panel does not wake until Refresh decides to
    // show it; binding therefore has to work on a panel that has not woken.
    root->SetActive(false);
    auto* ctl = root->AddComponent<RoomLockMsgCtl>();
    ctl->MainNode = UILayout::Panel("MainNode", root, {0, 0}, {260, 170}, {1, 1, 1, 0.85f})->node();
    ctl->MainNode->GetComponent<engine::Image>()->SetRaycastTarget(false);
    ctl->NameText = UILayout::Label("NameText", ctl->MainNode, {0, 62}, {250, 36}, "", 24);
    ctl->LockNode = UILayout::Rect("LockNode", ctl->MainNode, {0, -10}, {250, 110});
    for (int i = 0; i < kLimitRows; ++i)
        ctl->LimiteTextList[i] = UILayout::Label("Limit" + std::to_string(i), ctl->LockNode, {0, 30.f - 26.f * i},
                                                 {250, 26}, "", 18);
    ctl->UnlockingNode = UILayout::Rect("UnlockingNode", ctl->MainNode, {0, -10}, {250, 110});
    ctl->TimeText = UILayout::Label("TimeText", ctl->UnlockingNode, {0, 20}, {240, 30}, "", 22);
    ctl->PGBar = UILayout::Bar("PGBar", ctl->UnlockingNode, {0, -14}, {220, 18}, ProgressBarMode::FILLED);
    engine::Button* unlock =
        UILayout::MakeButton("UnlockBtn", ctl->MainNode, {-50, -70}, {110, 40}, UILayout::kConfirm, "解锁");
    unlock->onClick.AddListener([ctl] { ctl->OnUnlockBtn(); });
    ctl->UnlockGuideBtn = GuideBtn::Attach(*unlock->node(), {50500}, false);
    engine::Button* add = UILayout::MakeButton("AddBtn", ctl->MainNode, {70, -70}, {50, 40}, UILayout::kIcon, "+");
    add->onClick.AddListener([ctl] { ctl->OnAddBtn(); });
    ctl->RedPoint = UILayout::RedDot("RedPoint", ctl->MainNode, {118, 74});
    ctl->FingerSpineObj = UILayout::Label("FingerSpineObj", root, {60, -100}, {80, 40}, "☝", 32)->node();
    return ctl;
}

void RoomLockMsgCtl::Awake() {
    _woken = true;
    if (FingerSpineObj) FingerSpineObj->SetActive(false);
}

// Heard from the first binding on (a hidden panel has not woken yet) until destroyed.
void RoomLockMsgCtl::Listen() {
    // Each SetData comes through here, so the flag keeps rebinding from adding the handlers twice.
    if (_listening) return;
    _listening = true;
    ListenerManager::Add(GEventType::RoomStateChange, EventHandler{{this, "RoomLockMsgCtl::RoomStateChange"}, [this](const EventArgs& a) {
        if (_roomInfo && EventArg<int>(a, 0) == _roomInfo->ID) Refresh();
    }}, this);
    ListenerManager::Add(GEventType::FloorStateChange, EventHandler{{this, "RoomLockMsgCtl::FloorStateChange"}, [this](const EventArgs& a) {
        if (_floorInfo && EventArg<int>(a, 0) == _floorInfo->ID) Refresh();
    }}, this);
}

void RoomLockMsgCtl::OnDestroy() {
    ListenerManager::Remove(GEventType::RoomStateChange, this);
    ListenerManager::Remove(GEventType::FloorStateChange, this);
    // The callbacks capture this, so none may outlive the panel, a pending show or hide included.
    for (int id : {_cdSchedule, _limitScheduleId, _fingerScheduleId, _actScheduleId, _showSchedule})
        ScheduleHelper::UnSchedule(id);
}

int RoomLockMsgCtl::RoomId() const {
    return _roomInfo ? _roomInfo->ID : 0;
}

engine::Node* RoomLockMsgCtl::BindTransform() const {
    return _ctl ? _ctl->LockMsgPos : nullptr;
}

void RoomLockMsgCtl::SetData(RoomCtl* room) {
    if (!room) return;
    _ctl = room;
    node()->SetName("RoomLockMsg_" + std::to_string(room->RoomID));  // found by room in scripts
    // The controller and floor must be set before Refresh, which hides a room other than the
    // garage when either is missing.
    _floorInfo = HouseProxy::GetFloorInfo(room->FloorID);
    Bind(HouseProxy::GetRoomInfo(room->RoomID));
    Refresh();
    FloorCheck();
    if (room->RoomID == HouseProxy::WCRoomId && UnlockGuideBtn) UnlockGuideBtn->DoMarkLater(50500, kGuideMarkDelay);
}

// Binding by id leaves no controller or floor, so only the garage can be shown this way, and
// LateUpdate does not move the panel.
void RoomLockMsgCtl::SetData(int roomId) {
    _ctl = nullptr;
    _floorInfo = nullptr;
    Bind(HouseProxy::GetRoomInfo(roomId));
    Refresh();
}

void RoomLockMsgCtl::Bind(RoomInfo* room) {
    Listen();
    _roomInfo = room;
    _cfg = room ? CfgManager::GetCfg<BuildRoomCfg>(room->ID, false) : nullptr;
    if (NameText && _cfg) NameText->SetText(CfgManager::GetLanguage(_cfg->name) + "解锁");
    _actLimitId = _cfg ? _cfg->ShowLimit : 0;
    // Each binding starts hidden and tests ShowLimit at once; if that fails, ShowCheck is polled
    // every second until it passes. A ShowLimit of 0 passes immediately.
    MainNode->SetActive(false);
    ScheduleHelper::UnSchedule(_actScheduleId);
    _actScheduleId = 0;
    ShowCheck();
    if (!MainNode->activeSelf())
        _actScheduleId = ScheduleHelper::Schedule([this] { ShowCheck(); }, 1, ScheduleHelper::Repeatforever, 1);
}

void RoomLockMsgCtl::ShowCheck() {
    if (MainNode->activeSelf()) {
        // The tick after MainNode has come on ends the polling; the condition is not tested again
        // until the next binding.
        ScheduleHelper::UnSchedule(_actScheduleId);
        _actScheduleId = 0;
        return;
    }
    if (_actLimitId == 0 || CommonProxy::CheckLimit(_actLimitId)) MainNode->SetActive(true);
}

void RoomLockMsgCtl::Refresh() {
    bool garage = _roomInfo && _roomInfo->ID == HouseProxy::GarageRoomId;
    // The garage needs neither controller nor floor. For other rooms this return also protects the
    // read of the floor's LockState below.
    if (!_roomInfo || (!garage && (!_ctl || !_floorInfo))) return ApplyNextFrame(false);
    auto state = static_cast<LockEnum>(_roomInfo->LockState);
    bool floorOpen = garage || static_cast<LockEnum>(_floorInfo->LockState) == LockEnum::Open;
    bool show = floorOpen && state != LockEnum::Open;
    if (!garage && _floorInfo->ID >= kHiddenFromFloor) show = false;
    ApplyNextFrame(show);
    if (!show) return;
    LockNode->SetActive(state == LockEnum::Lock);
    UnlockingNode->SetActive(state == LockEnum::UnlockCD);
    if (state == LockEnum::Lock) RefreshLimits();
    else if (_cfg) _openTime = _cfg->OpenTime;
    // Also run in the Lock state, where it sets the red point instead of a time.
    RefreshCountdown();
}

void RoomLockMsgCtl::ApplyNextFrame(bool show) {
    // Replaces a request still pending, so the last one wins: a show followed by FloorCheck's hide
    // ends hidden.
    ScheduleHelper::UnSchedule(_showSchedule);
    _showSchedule = ScheduleHelper::ScheduleOnce([this, show] {
        // Cleared before SetActive, which can run OnEnable and through Refresh book a new request;
        // clearing afterwards would lose that id.
        _showSchedule = 0;
        node()->SetActive(show);
    }, 0);
}

void RoomLockMsgCtl::FloorCheck() {
    if (_floorInfo && _floorInfo->ID >= kHiddenFromFloor) ApplyNextFrame(false);
}

void RoomLockMsgCtl::RefreshLimits() {
    if (!_roomInfo || !_cfg || static_cast<LockEnum>(_roomInfo->LockState) != LockEnum::Lock) {
        // Once the room leaves the Lock state, the next tick cancels its own timer.
        ScheduleHelper::UnSchedule(_limitScheduleId);
        _limitScheduleId = 0;
        return;
    }
    std::vector<std::string> texts = CfgManager::GetLanguagesByLimitId(_cfg->OpenLimit);
    std::vector<bool> passed = CommonProxy::GetCheckLimitResule(_cfg->OpenLimit);
    for (size_t i = 0; i < LimiteTextList.size(); ++i) {
        engine::Text* row = LimiteTextList[i];
        if (!row) continue;
        bool shown = i < texts.size();
        row->node()->SetActive(shown);
        if (!shown) continue;
        row->SetText(texts[i]);
        // Colour 0 marks a passed condition and 1 an unmet one; a text without a matching result
        // counts as unmet. Two texts with the single result true give 0 and 1.
        row->SetColor(UIHelper::LimitTextColor[i < passed.size() && passed[i] ? 0 : 1]);
    }
}

void RoomLockMsgCtl::RefreshCountdown() {
    if (!_roomInfo) return;
    auto state = static_cast<LockEnum>(_roomInfo->LockState);
    if (state == LockEnum::Open) {
        ScheduleHelper::UnSchedule(_cdSchedule);
        _cdSchedule = 0;
        return;
    }
    if (state != LockEnum::UnlockCD) {
        if (RedPoint) RedPoint->ShowOrHide(HouseProxy::IsRoomCanUnlock(_roomInfo->ID), true);
        return;
    }
    if (_openTime <= 0 && _cfg) _openTime = _cfg->OpenTime;
    double remaining = _openTime - Countdown::Elapsed(_roomInfo->UnlockStartTime);
    // After the time is up the last text stays until a state event arrives; this tick does not
    // open the room itself.
    if (remaining < 0) return;
    TimeText->SetText(TimeHelper::GetFormatTime(static_cast<int>(remaining)));
    // The bar drains: an open time of 600 with 150 elapsed leaves 450, a fill of 0.75. The test on
    // _openTime avoids dividing by zero.
    PGBar->SetProgress(_openTime > 0 ? std::clamp(static_cast<float>(remaining / _openTime), 0.f, 1.f) : 0.f);
}

void RoomLockMsgCtl::OnEnable() {
    if (!_woken) return;
    Refresh();
    ScheduleHelper::UnSchedule(_cdSchedule);
    ScheduleHelper::UnSchedule(_limitScheduleId);
    _cdSchedule = ScheduleHelper::Schedule([this] { RefreshCountdown(); }, 1, ScheduleHelper::Repeatforever, 1);
    _limitScheduleId = ScheduleHelper::Schedule([this] { RefreshLimits(); }, 1, ScheduleHelper::Repeatforever, 1);
    FloorCheck();
    // OnDisable stopped the ShowLimit polling; resume it unless Bind has booked a timer already.
    if (!MainNode->activeSelf() && !ScheduleHelper::IsScheduled(_actScheduleId))
        _actScheduleId = ScheduleHelper::Schedule([this] { ShowCheck(); }, 1, ScheduleHelper::Repeatforever, 1);
}

// The pending show request is left alone, so a hidden panel can still be brought back.
void RoomLockMsgCtl::OnDisable() {
    for (int* id : {&_cdSchedule, &_limitScheduleId, &_actScheduleId}) {
        ScheduleHelper::UnSchedule(*id);
        *id = 0;
    }
}

void RoomLockMsgCtl::LateUpdate() {
    if (_ctl && _ctl->LockMsgPos) PanelPin::Pin(*node(), *_ctl->LockMsgPos);
}

void RoomLockMsgCtl::ShowFinger() {
    PanelPin::ShowFor(FingerSpineObj, _fingerScheduleId, FingerShowTime);
}

void RoomLockMsgCtl::OnUnlockBtn() {
    // Taps are dropped while the camera is at work; OnAddBtn has no such test.
    if (CameraControl::instance && CameraControl::instance->IsWork()) return;
    OpenUnlock();
}

void RoomLockMsgCtl::OnAddBtn() {
    OpenUnlock();
}

void RoomLockMsgCtl::OpenUnlock() {
    ScheduleHelper::UnSchedule(_fingerScheduleId);  // a finger shown now stays until the next ShowFinger
    _fingerScheduleId = 0;
    if (!_roomInfo) return;
    ViewManager::OpenView(ViewType::BuildingUnlockView, {static_cast<int>(BuildingUnlockType::Room), _roomInfo->ID});
}
