/*
 * Drives the panel that tells the player how the next floor can be unlocked. Build makes the nodes
 * and then activates the object; BindFloor picks the floor, Refresh chooses which part of the
 * panel shows, and a tick once a second runs RefreshCountdown. Game events call Refresh again, and
 * the opening of the bound floor binds the next one. Refresh stores the floor's opening time in
 * _openTime, which the tick needs for the time left.
 */
#include "house/UnlockMsgCtl.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/Countdown.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "house/BuildingUnlockView.h"
#include "house/CameraControl.h"
#include "house/FloorCtl.h"
#include "house/HouseCtl.h"
#include "house/PanelPin.h"
#include "state/CommonProxy.h"
#include "state/HouseProxy.h"
#include "state/LockEnum.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/UIRedPoint.h"

UnlockMsgCtl* UnlockMsgCtl::Build(const std::string& name, engine::Node* parent) {
    engine::Node* root = UILayout::Rect(name, parent, {0, 0}, {280, 190});
    root->SetActive(false);  // wakes once its children are made
    auto* ctl = root->AddComponent<UnlockMsgCtl>();
    ctl->MainNode = UILayout::Panel("MainNode", root, {0, 0}, {280, 190}, {1, 0.97f, 0.85f, 0.9f})->node();
    ctl->MainNode->GetComponent<engine::Image>()->SetRaycastTarget(false);
    ctl->TitleText = UILayout::Label("TitleText", ctl->MainNode, {0, 70}, {270, 36}, "", 24);
    ctl->LockNode = UILayout::Rect("LockNode", ctl->MainNode, {0, -10}, {270, 140});
    for (int i = 0; i < kLimitRows; ++i)
        ctl->LimitTextList[i] = UILayout::Label("Limit" + std::to_string(i), ctl->LockNode, {0, 40.f - 26.f * i},
                                                {270, 26}, "", 18);
    engine::Button* unlock =
        UILayout::MakeButton("UnlockBtnObj", ctl->LockNode, {-40, -50}, {120, 40}, UILayout::kConfirm, "解锁", "UnlockText");
    // The unlock button passes true and is ignored while the camera is working; the "+" button
    // passes false and opens the window regardless.
    unlock->onClick.AddListener([ctl] { ctl->OpenUnlock(true); });
    ctl->UnlockBtnObj = unlock->node();
    engine::Button* add = UILayout::MakeButton("AddBtn", ctl->MainNode, {90, -60}, {50, 40}, UILayout::kIcon, "+");
    add->onClick.AddListener([ctl] { ctl->OpenUnlock(false); });
    ctl->UnlockingNode = UILayout::Rect("UnlockingNode", ctl->MainNode, {0, -10}, {270, 140});
    ctl->TimeText = UILayout::Label("TimeText", ctl->UnlockingNode, {0, 20}, {240, 30}, "", 22);
    ctl->PGBar = UILayout::Bar("PGBar", ctl->UnlockingNode, {0, -14}, {220, 18}, ProgressBarMode::FILLED);
    ctl->RedPoint = UILayout::RedDot("RedPoint", ctl->MainNode, {128, 84});
    // The finger hangs from the root and not from MainNode, so hiding MainNode leaves it alone.
    ctl->FingerSpineObj = UILayout::Label("FingerSpineObj", root, {60, -110}, {80, 40}, "☝", 32)->node();
    // Awake and OnEnable use FingerSpineObj and MainNode without a null check, so the pointers
    // above must be set before the object is activated.
    root->SetActive(true);
    return ctl;
}

void UnlockMsgCtl::Awake() {
    FingerSpineObj->SetActive(false);
    // OnEnable may have bound the panel before loading finished, so the floor is looked up once
    // more when the game reports that loading is done.
    ListenerManager::AddOnce(GEventType::GameInitLoadingOk, EventHandler{{this, "UnlockMsgCtl::GameInitLoadingOk"}, [this](const EventArgs&) {
        BindFloor();
        Refresh();
    }}, this);
}

void UnlockMsgCtl::OnDestroy() {
    ListenerManager::Remove(GEventType::GameInitLoadingOk, this);
    ScheduleHelper::UnSchedule(_cdSchedule);
    ScheduleHelper::UnSchedule(_fingerScheduleId);
}

int UnlockMsgCtl::FloorId() const {
    return _info ? _info->ID : 0;
}

engine::Node* UnlockMsgCtl::BindTransform() const {
    return _ctl ? _ctl->LockMsgPos : nullptr;
}

// Looks up the next floor, its scene object and whether the panel applies to it. Without floor
// data or a house, _ctl is null and Refresh hides the panel; floors 1 to 4 can show it, floor 5
// can't.
void UnlockMsgCtl::BindFloor() {
    _info = HouseProxy::GetFloorInfo(HouseProxy::NextUnlockFloor);
    _ctl = _info && HouseCtl::instance ? HouseCtl::instance->GetFloorCtl(_info->ID) : nullptr;
    _hiddenByFloor = _info && _info->ID >= kHiddenFromFloor;
}

// Shows LockNode for a locked floor and UnlockingNode during the countdown, and hides MainNode for
// an open one. The conditions are filled in only for a locked floor.
void UnlockMsgCtl::Refresh() {
    if (!_info || !_ctl || _hiddenByFloor) return MainNode->SetActive(false);
    auto state = static_cast<LockEnum>(_info->LockState);
    MainNode->SetActive(state != LockEnum::Open);
    LockNode->SetActive(state == LockEnum::Lock);
    UnlockingNode->SetActive(state == LockEnum::UnlockCD);
    const BuildFloorCfg* cfg = CfgManager::GetCfg<BuildFloorCfg>(_info->ID, false);
    if (!cfg) return;
    if (state == LockEnum::UnlockCD) {
        // Kept for RefreshCountdown, which writes the time text and the bar on its next tick.
        _openTime = cfg->OpenTime;
        return;
    }
    if (state != LockEnum::Lock) return;
    TitleText->SetText(CfgManager::GetLanguage(cfg->name) + "解锁条件");
    std::vector<std::string> texts = CfgManager::GetLanguagesByLimitId(cfg->OpenLimit);
    std::vector<bool> passed = CommonProxy::GetCheckLimitResule(cfg->OpenLimit);
    // With two conditions the first two rows are filled and the third is hidden; conditions beyond
    // the last row are not listed. A condition without a result takes the colour of a failed one.
    for (size_t i = 0; i < LimitTextList.size(); ++i) {
        bool shown = i < texts.size();
        LimitTextList[i]->node()->SetActive(shown);
        if (!shown) continue;
        LimitTextList[i]->SetText(texts[i]);
        LimitTextList[i]->SetColor(UIHelper::LimitTextColor[i < passed.size() && passed[i] ? 0 : 1]);
    }
    UnlockBtnObj->SetActive(CommonProxy::CheckLimit(cfg->OpenLimit));
}

// The tick's work depends on the state: an open floor ends the schedule, a locked one updates the
// red point, and a running countdown updates the time and the bar.
void UnlockMsgCtl::RefreshCountdown() {
    if (!_info) return;
    auto state = static_cast<LockEnum>(_info->LockState);
    if (state == LockEnum::Open) {
        ScheduleHelper::UnSchedule(_cdSchedule);
        _cdSchedule = 0;
        return;
    }
    if (state != LockEnum::UnlockCD) {
        RedPoint->ShowOrHide(HouseProxy::IsFloorCanUnlock(_info->ID), true);
        return;
    }
    // The bar shows the share of time left, so it empties: with _openTime 600 and 450 elapsed, 150
    // remain and the bar is at 0.25. Once the time is below 0 the panel hides, without changing
    // the floor's state.
    double remaining = _openTime - Countdown::Elapsed(_info->UnlockStartTime);
    if (remaining < 0) return MainNode->SetActive(false);
    TimeText->SetText(TimeHelper::GetFormatTime(static_cast<int>(remaining)));
    PGBar->SetProgress(_openTime > 0 ? std::clamp(static_cast<float>(remaining / _openTime), 0.f, 1.f) : 0.f);
}

void UnlockMsgCtl::OnEnable() {
    BindFloor();
    Refresh();
    auto refresh = [this](const EventArgs&) { Refresh(); };
    // The address of _openTime serves as a second listener key. OnDisable can then remove these
    // four without touching the GameInitLoadingOk listener, which is held under this.
    ListenerManager::Add(GEventType::RoomStateChange, EventHandler{{this, "UnlockMsgCtl::RoomStateChange"}, refresh}, &_openTime);
    ListenerManager::Add(GEventType::PartUpgrade, EventHandler{{this, "UnlockMsgCtl::PartUpgrade"}, refresh}, &_openTime);
    ListenerManager::Add(GEventType::RoleAttChange2, EventHandler{{this, "UnlockMsgCtl::RoleAttChange2"}, refresh}, &_openTime);
    ListenerManager::Add(GEventType::FloorStateChange, EventHandler{{this, "UnlockMsgCtl::FloorStateChange"}, [this](const EventArgs& a) {
        if (!_info || EventArg<int>(a, 0) != _info->ID) return;
        if (static_cast<LockEnum>(_info->LockState) == LockEnum::Open) {
            ScheduleHelper::UnSchedule(_cdSchedule);
            _cdSchedule = 0;
            // This relies on NextUnlockFloor having moved on before the event fires; otherwise the
            // same open floor would be bound again. The old schedule is dropped first, so a single
            // tick serves the new floor, or none if that floor is hidden.
            BindFloor();
            if (!_hiddenByFloor)
                _cdSchedule = ScheduleHelper::Schedule([this] { RefreshCountdown(); }, 1, ScheduleHelper::Repeatforever, 0);
        }
        Refresh();
    }}, &_openTime);
    // An id of 0 means no tick is running, so a second one is never started beside the first; this
    // is why the id is cleared after each UnSchedule of it.
    if (!_cdSchedule && !_hiddenByFloor)
        _cdSchedule = ScheduleHelper::Schedule([this] { RefreshCountdown(); }, 1, ScheduleHelper::Repeatforever, 0);
}

void UnlockMsgCtl::OnDisable() {
    for (GEventType e : {GEventType::RoomStateChange, GEventType::PartUpgrade, GEventType::RoleAttChange2,
                         GEventType::FloorStateChange})
        ListenerManager::Remove(e, &_openTime);
    ScheduleHelper::UnSchedule(_cdSchedule);
    _cdSchedule = 0;
}

void UnlockMsgCtl::LateUpdate() {
    if (_ctl && _ctl->LockMsgPos) PanelPin::Pin(*node(), *_ctl->LockMsgPos);
}

void UnlockMsgCtl::ShowFinger() {
    PanelPin::ShowFor(FingerSpineObj, _fingerScheduleId, FingerShowTime);
}

void UnlockMsgCtl::OpenUnlock(bool checkCamera) {
    if (checkCamera && CameraControl::instance && CameraControl::instance->IsWork()) return;
    ScheduleHelper::UnSchedule(_fingerScheduleId);
    _fingerScheduleId = 0;
    if (_info)
        ViewManager::OpenView(ViewType::BuildingUnlockView, {static_cast<int>(BuildingUnlockType::Floor), _info->ID});
}
