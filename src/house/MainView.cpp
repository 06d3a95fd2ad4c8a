/*
 * Keeps the home page in step with the game by reading saved data, configuration and optional
 * hooks, then showing or hiding nodes to match. Bind fills the panel pools that rooms and chores
 * later draw from, and Start and OnEnable attach the listeners. Listeners owned by `this` stay
 * until OnDestroy, while those owned by the address of _modeTimer come and go with OnEnable and
 * OnDisable. Two repeating timers refresh the red dots and the camera lock; LateUpdate refreshes
 * the car countdown and the secretary. Build mode is switched in two steps, with _modeTimer
 * holding whichever second step is still pending.
 */
#include "house/MainView.h"

#include <algorithm>
#include <utility>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/platform/GameConfig.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/Countdown.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "house/BuildTipsMsgCtl.h"
#include "house/BuildingUnlockView.h"
#include "house/CameraControl.h"
#include "house/HouseCtl.h"
#include "house/HouseHooks.h"
#include "house/HouseTap.h"
#include "house/HouseworkMsgCtl.h"
#include "house/MapActorBase.h"
#include "house/MapNpc.h"
#include "house/MapTargetMgr.h"
#include "house/PanelPin.h"
#include "house/PartCtl.h"
#include "house/RoomLockMsgCtl.h"
#include "house/UnlockMsgCtl.h"
#include "state/CommonProxy.h"
#include "state/HouseProxy.h"
#include "state/LockEnum.h"
#include "state/RoleProxy.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/UIRedPoint.h"
#include "jobs/HouseworkProxy.h"

namespace {

// One pooled panel per room of the content and one bubble per chore, so none is left without.
size_t LockPoolSize() {
    return CfgManager::GetCfgList<BuildRoomCfg>().size();
}

size_t HouseworkPoolSize() {
    return CfgManager::GetCfgList<BuildInteractiveCfg>().size();
}

// A room with no stored info counts as locked, so callers need no null check of their own.
LockEnum RoomState(int roomId) {
    RoomInfo* r = HouseProxy::GetRoomInfo(roomId);
    return r ? static_cast<LockEnum>(r->LockState) : LockEnum::Lock;
}

using ui::Show;

}  // namespace

void MainView::Bind() {
    instance = this;
    IsUpgradeModel = false;
    // Holds the activity button back until OnGameLoaded sets it.
    _isInitOk = false;
    if (BTipsMsgCtl) BTipsMsgCtl->Hide();
    // The pool size is fixed here: BindRoomLockMsgPlane and OnHouseworkStart log an error when
    // they run out instead of building more panels.
    for (size_t i = 0, n = LockPoolSize(); i < n; ++i)
        _lockPanels.push_back(RoomLockMsgCtl::Build("RoomLockMsg" + std::to_string(i), RoomLockMsgNode));
    _nextLockPanel = 0;
    for (size_t i = 0, n = HouseworkPoolSize(); i < n; ++i) {
        HouseworkMsgCtl* p = HouseworkMsgCtl::Build("HouseworkMsg" + std::to_string(i), HouseworkMsgNode);
        // The bubble raises _houseworkClick, which makes CheckClick skip the house for that frame,
        // so one tap does not also hit what lies behind the bubble.
        p->BindClickCB([this] { OnWorkClickCB(); });
        _houseworkPanels.push_back(p);
    }
}

void MainView::Start() {
    // Read once and used as the full length of the car room's countdown; without a row it stays 0,
    // which RefreshCarCountdown guards against when dividing.
    if (const BuildRoomCfg* car = CfgManager::GetCfg<BuildRoomCfg>(kCarRoom, false)) _carOpenTime = car->OpenTime;
    ListenerManager::Add(GEventType::SecretaryWorkSpeedUp, EventHandler{{this, "MainView::SecretaryWorkSpeedUp"}, [this](const EventArgs&) { PulseSecretary(); }}, this);
    ListenerManager::Add(GEventType::SecretaryUpgradeSpeedUp, EventHandler{{this, "MainView::SecretaryUpgradeSpeedUp"}, [this](const EventArgs&) { PulseSecretary(); }}, this);
    ListenerManager::Add(GEventType::HouseworkStart, EventHandler{{this, "MainView::HouseworkStart"}, [this](const EventArgs& a) {
        // The part id is the event's first argument, so an event without arguments is dropped
        // before it is read.
        if (!a.empty()) OnHouseworkStart(EventArg<int>(a, 0));
    }}, this);
    // Rooms are otherwise reported to this hook from OnRoomState, which runs on a state change or
    // for the car room. A room that was open before the page started would go unreported without
    // this call.
    if (RoomState(HouseProxy::WCRoomId) == LockEnum::Open && MainViewHooks::roomOpened)
        MainViewHooks::roomOpened(HouseProxy::WCRoomId);
}

void MainView::OnEnable() {
    BaseView::OnEnable();
    if (CameraControl::instance) CameraControl::instance->SetEnabled(true);
    // Called directly so the dots are right as soon as the page shows, without waiting for the
    // timer's first tick.
    RedPointCheck();
    _redPointTimer = ScheduleHelper::Schedule([this] { RedPointCheck(); }, 1, ScheduleHelper::Repeatforever, 1);
    _cameraLockTimer = ScheduleHelper::Schedule([this] { CameraLock(); }, kCameraLockInterval,
                                                ScheduleHelper::Repeatforever, kCameraLockInterval);
    // Catches up with a car room change that happened while the page was disabled and its
    // RoomStateChange listener was removed. When the room is open this also triggers
    // CarStateChange, but the page's own listener for it is added only below, hence the direct
    // RefreshCarButtons call further down.
    OnRoomState(kCarRoom);
    // The address of _modeTimer serves only as a second owner key, separate from `this`; its value
    // plays no part. OnDisable removes by the same key, so a listener added under it must also be
    // named in the list there.
    ListenerManager::Add(GEventType::CarStateChange, EventHandler{{this, "MainView::CarStateChange"}, [this](const EventArgs&) { RefreshCarButtons(); }}, &_modeTimer);
    ListenerManager::Add(GEventType::RoomStateChange, EventHandler{{this, "MainView::RoomStateChange"}, [this](const EventArgs& a) { OnRoomState(EventArg<int>(a, 0)); }},
                         &_modeTimer);
    // The first argument tells whether the sign-in board opens as well; SignRedPointCheck sends
    // true when it unlocks sign-in.
    ListenerManager::Add(GEventType::ShowSignBtn, EventHandler{{this, "MainView::ShowSignBtn"}, [this](const EventArgs& a) {
        ShowSignBtn(true);
        if (EventArg<bool>(a, 0)) OpenFeature(ViewType::SignView);
    }}, &_modeTimer);
    // OnEnable can run many times, but this listener is removed only in OnDestroy, so it is looked
    // up first to keep it from being added twice.
    if (!ListenerManager::Find(GEventType::GameInitLoadingOk, this, {this, "MainView::GameInitLoadingOk"}))
        ListenerManager::Add(GEventType::GameInitLoadingOk, EventHandler{{this, "MainView::GameInitLoadingOk"}, [this](const EventArgs&) { OnGameLoaded(); }}, this);
    ListenerManager::Trigger(GEventType::RefleshRandomEventList, {});
    RefreshCarButtons();
    ShowSignBtn(PlayerPrefsManager::userData.isSignUnlock);
}

void MainView::OnDisable() {
    // The camera lock timer has to stop here, or its next tick could enable the camera again after
    // it is disabled below.
    ScheduleHelper::UnSchedule(_redPointTimer);
    ScheduleHelper::UnSchedule(_cameraLockTimer);
    _redPointTimer = _cameraLockTimer = 0;
    if (CameraControl::instance) CameraControl::instance->SetEnabled(false);
    for (GEventType e : {GEventType::CarStateChange, GEventType::RoomStateChange, GEventType::ShowSignBtn})
        ListenerManager::Remove(e, &_modeTimer);
}

void MainView::OnDestroy() {
    ListenerManager::Remove(GEventType::SecretaryWorkSpeedUp, this);
    ListenerManager::Remove(GEventType::SecretaryUpgradeSpeedUp, this);
    ListenerManager::Remove(GEventType::HouseworkStart, this);
    ListenerManager::Remove(GEventType::GameInitLoadingOk, this);
    // Both one-shot callbacks capture `this`, so they must not fire after the page is gone.
    for (int id : {_modeTimer, _pulseTimer}) ScheduleHelper::UnSchedule(id);
    // Cleared only if it still points here, so a page bound later keeps its place.
    if (instance == this) instance = nullptr;
    BaseView::OnDestroy();
}

void MainView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    if (MainViewHooks::onOpen) MainViewHooks::onOpen();
}

void MainView::OnGameLoaded() {
    if (MainViewHooks::onGameLoaded) MainViewHooks::onGameLoaded();
    if (HouseworkProxy::IsAct()) HouseworkProxy::InitUI();
    // The activity button can show from the next RedPointCheck on, which the timer brings within
    // about a second.
    _isInitOk = true;
}

// --- the frame -------------------------------------------------------------------------------

void MainView::Update() {
    CheckClick();
}

void MainView::CheckClick() {
    // A press that went down on the interface stays there, even when its button or window is gone
    // by the release (the build button hides itself, a close button closes its window).
    for (const engine::Touch& t : engine::EventSystem::touches()) {
        // This loop runs before the early return below, so the start of a press is noted even
        // while taps on the house are blocked. A value left over from a blocked release does no
        // harm to the next press, which overwrites it.
        if (t.phase != engine::TouchPhase::Began) continue;
        _pressOnUi = engine::EventSystem::RaycastTop(t.screenPosition) != nullptr;
        break;
    }
    // The house ignores taps while a chore bubble has taken the click, a tutorial step runs or a
    // window is open.
    if (_houseworkClick || HouseHooks::IsGuiding() || ViewManager::HasOpenWindows()) return;
    for (const engine::Touch& t : engine::EventSystem::touches()) {
        if (t.phase != engine::TouchPhase::Ended) continue;
        bool onUi = std::exchange(_pressOnUi, false);
        // Both ends of the tap must be off the interface. A press on the house released over a
        // button is dropped here, and so is a press on a button released over the house.
        if (onUi || engine::EventSystem::RaycastTop(t.screenPosition)) return;  // a tap on the interface stays there
        if (MapActorBase* hit = HouseTap::Click(t.screenPosition)) {
            engine::Node* parent = hit->node()->parent();
            engine::Log::Debug("CheckClick --------->> name = " + (parent ? parent->name() : hit->node()->name()));
        }
        return;  // the first finger only
    }
}

void MainView::LateUpdate() {
    // Cleared after Update has read it, so a bubble tap blocks the house for one frame and not for
    // later taps.
    _houseworkClick = false;
    RefreshCarCountdown();
    // Pinned again each frame because the camera can move while the car's place in the house does
    // not.
    if (HouseCtl::instance && HouseCtl::instance->carPos && carBtn) PanelPin::Pin(*carBtn, *HouseCtl::instance->carPos);
    UpdateSecretary();
}

void MainView::CameraLock() {
    CameraControl* cam = CameraControl::instance;
    if (!cam) return;
    // This overrides whatever was set in between: the camera enabled by LookAtNpc or
    // LookAtUnlockMsg is disabled again at the next tick if a window is still open or a tutorial
    // step runs.
    cam->SetEnabled(CameraShouldWork(HouseHooks::IsGuiding(), ViewManager::HasOpenWindows()));
}

// --- build mode ------------------------------------------------------------------------------

void MainView::OnUpgradeBtnClick() {
    // Entering build mode hides the normal buttons at once, but the mode itself, the tip and the
    // event follow after kBuildModeDelay. Until then IsUpgradeModel still reads false.
    Show(UpgradeBtnObj, false);
    Show(LeftBtnNode, false);
    Show(RightBtnNode, false);
    Show(imageSign, false);
    if (MainViewHooks::bottomBar) MainViewHooks::bottomBar(true);
    _hideSecretary = true;
    // Drops a pending second step of the opposite switch, so after quick presses on both buttons
    // the last one wins.
    ScheduleHelper::UnSchedule(_modeTimer);
    _modeTimer = ScheduleHelper::ScheduleOnce([this] {
        _modeTimer = 0;
        Show(ViewBtnObj, !UpgradeBtnObj->activeSelf());
        // Set before the event is triggered, because the event carries no argument and a listener
        // has to read the new mode from this flag.
        IsUpgradeModel = true;
        if (BTipsMsgCtl) BTipsMsgCtl->Show();
        ListenerManager::Trigger(GEventType::HouseUpgradeStateSwitch, {});
    }, kBuildModeDelay);
}

void MainView::OnViewBtnClick() {
    // Leaving works the other way round from entering: the flag and the event change at once, and
    // only the normal buttons wait for the delay.
    IsUpgradeModel = false;
    if (BTipsMsgCtl) BTipsMsgCtl->Hide();
    ListenerManager::Trigger(GEventType::HouseUpgradeStateSwitch, {});
    Show(ViewBtnObj, false);
    if (MainViewHooks::bottomBar) MainViewHooks::bottomBar(false);
    ScheduleHelper::UnSchedule(_modeTimer);
    _modeTimer = ScheduleHelper::ScheduleOnce([this] {
        _modeTimer = 0;
        // The normal buttons return only if the view button is still hidden when the timer fires.
        bool up = !ViewBtnObj->activeSelf();
        Show(UpgradeBtnObj, up);
        Show(LeftBtnNode, up);
        Show(RightBtnNode, up);
        Show(imageSign, up && PlayerPrefsManager::userData.isSignUnlock);
        // The figure itself comes back in the next UpdateSecretary, which also checks its limit.
        _hideSecretary = false;
    }, kBuildModeDelay);
}

// --- buttons ---------------------------------------------------------------------------------

void MainView::OpenFeature(ViewType type, const ViewData& data) {
    // A view counts as present when it has a registered layout; for one without, the press is
    // logged and nothing opens.
    if (!ViewLayouts::All().count(type)) {
        engine::Log::Info("MainView: " + std::string(ViewTypeName(type)) + " is not in the game yet");
        return;
    }
    ViewManager::OpenView(type, data);
}

void MainView::OnTaskBtnClick() { OpenFeature(ViewType::TaskView); }
void MainView::OnDecorateBtnClick() { OpenFeature(ViewType::DecorateView); }
void MainView::OnPartyBtnClick() { OpenFeature(ViewType::PartyView); }
void MainView::OnOnLineBtnClick() { OpenFeature(ViewType::OnLineView); }
void MainView::OnBtnSettingClick() { OpenFeature(ViewType::SettingView); }
void MainView::OnSecretary() { OpenFeature(ViewType::SecretaryView); }
void MainView::OnBtnSignClick() { OpenFeature(ViewType::SignView); }
void MainView::OnHappyBtnClick() { OpenFeature(ViewType::HappyClearanceView, {3}); }
// The travel button: a running trip shows (the timed one of an older save first), else the map preview.
void MainView::OnTravel() {
    // Either kind of trip leads to OnTraveling, which then chooses the window.
    if (PlayerPrefsManager::userData.newTravelData.isTraveling ||
        (MainViewHooks::timedTripRunning && MainViewHooks::timedTripRunning())) {
        OnTraveling();
        return;
    }
    OpenTravel(ViewType::TravelPreView);
}

// A timed trip of an older save shows in its window; a route trip in the route travel window.
void MainView::OnTraveling() {
    const auto& trip = PlayerPrefsManager::userData.travelingData;
    // The saved trip must exist as well, since it is dereferenced for the window. If the hook says
    // yes but no trip is saved, the route window opens instead.
    if (MainViewHooks::timedTripRunning && MainViewHooks::timedTripRunning() && trip) {
        OpenFeature(ViewType::TravelingView, {*trip});
        return;
    }
    OpenTravel(ViewType::NewTravelingView);
}

// The route travel's windows.
void MainView::OpenTravel(ViewType type) {
    OpenFeature(type, {});
}

// Buying and levelling up share one window; the flag is true for levelling up and false for
// buying.
void MainView::OnCarLevelUp() { OpenFeature(ViewType::CarPopView, {true}); }
void MainView::OnBuyCar() { OpenFeature(ViewType::CarPopView, {false}); }
// The activity while it runs; after it, the conversion of what is left.
void MainView::OnBtnLotteryClick() {
    auto ask = [](const std::function<bool()>& hook) { return hook && hook(); };
    // When the activity is over and nothing is left to convert, the press does nothing.
    if (ask(MainViewHooks::activityInTime))
        OpenFeature(ViewType::ActivityLotteryView);
    else if (ask(MainViewHooks::activityHasLeftover))
        OpenFeature(ViewType::LotteryTipsView);
}

void MainView::OnSecneEvent() {
    // Triggered before the window opens, so listeners can bring the event list up to date first.
    ListenerManager::Trigger(GEventType::RefleshRandomEventList, {});
    OpenFeature(ViewType::RandomEventListView, {std::string("ROLE_ANI")});
}

void MainView::OnUnlockCarRoom() {
    ViewManager::OpenView(ViewType::BuildingUnlockView, {static_cast<int>(BuildingUnlockType::Room), kCarRoom});
}

void MainView::ShowSignBtn(bool show) {
    // Tying the button to the build button keeps it hidden in build mode; otherwise
    // SignRedPointCheck, which asks for it every second, would bring it back. A missing build
    // button counts as visible.
    Show(imageSign, show && (!UpgradeBtnObj || UpgradeBtnObj->activeSelf()));
    if (show) RefreshSignBtn();
}

// The picture of the board day to claim and the dot while today's sign-in is open.
void MainView::RefreshSignBtn() {
    // An empty name, from a missing hook or from the hook itself, leaves the current picture in
    // place.
    std::string icon = MainViewHooks::signIcon ? MainViewHooks::signIcon() : std::string();
    if (imageSign && !icon.empty() && icon != _signIcon) {  // loaded again only when the day changes it
        _signIcon = icon;
        UIHelper::SetImage(imageSign->GetComponent<engine::Image>(), icon);
    }
    Show(signRedPoint, MainViewHooks::signOpenToday && MainViewHooks::signOpenToday());
}

// Once sign-in is unlocked its button stays; the first pass of its limit unlocks it and opens the
// board once.
void MainView::SignRedPointCheck() {
    UserData& u = PlayerPrefsManager::userData;
    if (u.isSignUnlock) {
        ShowSignBtn(true);
        return;
    }
    std::vector<bool> limit = CommonProxy::GetCheckLimitResule(kSignLimitId);
    // Only the first entry decides, and an empty result counts as not passed.
    if (limit.empty() || !limit[0]) return;
    // Set and saved before the event, so later checks take the early return above and the board
    // does not open again every second.
    u.isSignUnlock = true;
    PlayerPrefsManager::Save();
    ListenerManager::Trigger(GEventType::ShowSignBtn, {true});
}

void MainView::OnLineRedPointCheck() {
    bool act = MainViewHooks::onLineActive && MainViewHooks::onLineActive();
    Show(OnLineObj, act);
    if (!act) return;
    // Without the hook the label shows the time for 0 seconds.
    int seconds = MainViewHooks::onLineSecond ? MainViewHooks::onLineSecond() : 0;
    if (OnLineText) OnLineText->SetText(TimeHelper::GetFormatTimeMinute(seconds));
    if (OnLineRedPoint) OnLineRedPoint->ShowOrHide(MainViewHooks::onLineRedPoint && MainViewHooks::onLineRedPoint(), true);
}

void MainView::RedPointCheck() {
    auto ask = [](const std::function<bool()>& hook) { return hook && hook(); };
    if (TaskRedPoint) TaskRedPoint->ShowOrHide(ask(MainViewHooks::taskRedPoint), true);
    Show(BuildBtnRedPoint, HouseProxy::BuildIconIsRed());
    // The button first: its dot wakes (hidden) when the button first shows.
    if (DecorateBtnObj && !DecorateBtnObj->activeSelf() && ask(MainViewHooks::decorateActive))
        DecorateBtnObj->SetActive(true);  // shown once the dress-up opens, never hidden again here
    if (DecorateRedPoint) DecorateRedPoint->ShowOrHide(ask(MainViewHooks::decorateRedPoint), true);
    OnLineRedPointCheck();
    SignRedPointCheck();
    // Like the dress-up button, this one is only ever switched on here, and its dot is updated
    // only while the button is active.
    if (PartyBtnObj && !PartyBtnObj->activeSelf() && ask(MainViewHooks::partyActive)) PartyBtnObj->SetActive(true);
    if (PartyBtnObj && PartyBtnObj->activeSelf()) Show(PartyRedPoint, ask(MainViewHooks::partyRedPoint));
    ActivityRedPointCheck();
}

// Hidden under the debug switch and until loading is done; then while the activity asks for it.
void MainView::ActivityRedPointCheck() {
    auto ask = [](const std::function<bool()>& hook) { return hook && hook(); };
    // The hook is asked last, so it is not called under the debug switch or before loading is
    // done.
    bool act = !GameConfig::instance.Debug2 && _isInitOk && ask(MainViewHooks::activityActive);
    Show(ActivityLotteryBtn, act);
    if (act) Show(ActivityRedPoint, ask(MainViewHooks::activityRedPoint));
}

// --- pools -----------------------------------------------------------------------------------

void MainView::BindRoomLockMsgPlane(RoomCtl* room) {
    // Panels are handed out in order and are not taken back here, so each call uses one up, even
    // for a room that already has one. With three room rows, a fourth call logs the error and that
    // room gets no panel.
    if (_nextLockPanel >= _lockPanels.size()) {
        engine::Log::Error("RoomLockMsg not enough num! num = " + std::to_string(_lockPanels.size()));
        return;
    }
    _lockPanels[_nextLockPanel++]->SetData(room);
}

void MainView::OnHouseworkStart(int partId) {
    // The whole pool is searched for the part before a free bubble is taken. In a single loop, an
    // idle bubble 0 would be given to part 12 although bubble 1 already works for it, and the part
    // would show two.
    for (HouseworkMsgCtl* p : _houseworkPanels)
        if (p->IsWork() && p->PartId() == partId) return;  // shown again: it has its bubble already
    for (HouseworkMsgCtl* p : _houseworkPanels) {
        // A bubble that no longer works is free again, so unlike the lock panels this pool is
        // reused.
        if (p->IsWork()) continue;
        p->SetData(partId);
        return;
    }
    engine::Log::Error("HouseworkMsgCtl not enough! num > " + std::to_string(_houseworkPanels.size()));
}

// --- the car corner --------------------------------------------------------------------------

void MainView::OnRoomState(int roomId) {
    if (roomId == kCarRoom) {
        switch (RoomState(kCarRoom)) {
            case LockEnum::UnlockCD: RefreshCarCountdown(); break;
            case LockEnum::Open:
                // Written and saved only the first time, since this branch runs again each time
                // the page is enabled with the room open.
                if (!PlayerPrefsManager::userData.carUnlock) {
                    PlayerPrefsManager::userData.carUnlock = true;
                    PlayerPrefsManager::Save();
                }
                // Must follow the change of carUnlock above, because RefreshCarButtons reads that
                // flag when it handles this event.
                ListenerManager::Trigger(GEventType::CarStateChange, {});
                Show(unlockSpine, false);
                Show(carLockBt, false);
                break;
            case LockEnum::Lock: Show(unlockSpine, false); break;
        }
    }
    // Stands outside the car branch, so the car room is reported too. OnEnable comes through here
    // each time, so the hook can hear of an open car room repeatedly.
    if (RoomState(roomId) == LockEnum::Open && MainViewHooks::roomOpened) MainViewHooks::roomOpened(roomId);
}

void MainView::RefreshCarCountdown() {
    RoomInfo* car = HouseProxy::GetRoomInfo(kCarRoom);
    // LateUpdate calls this every frame, so it leaves the corner untouched in any state but the
    // unlock countdown.
    if (!car || static_cast<LockEnum>(car->LockState) != LockEnum::UnlockCD) return;
    Show(unlockSpine, true);
    Show(carLockBt, false);
    // With an opening time of 600 and 150 elapsed, 450 remain and the bar stands at 450 / 600 =
    // 0.75; it drains towards 0 as the time runs out.
    double remaining = _carOpenTime - Countdown::Elapsed(car->UnlockStartTime);
    // Once the time is over, the text and bar keep their last values until the room leaves the
    // countdown state.
    if (remaining < 0) return;
    if (unlockCDText) unlockCDText->SetText(TimeHelper::GetFormatTime(static_cast<int>(remaining)));
    if (unlockCDBar)
        unlockCDBar->SetProgress(_carOpenTime > 0 ? std::clamp(static_cast<float>(remaining / _carOpenTime), 0.f, 1.f) : 0.f);
}

void MainView::RefreshCarButtons() {
    const UserData& u = PlayerPrefsManager::userData;
    // A car id of -1 means no car has been bought.
    bool owned = u.carID != -1;
    bool timed = MainViewHooks::timedTripRunning && MainViewHooks::timedTripRunning();
    // Route trips and timed trips look the same to the car corner; either one makes the car count
    // as away.
    bool traveling = u.newTravelData.isTraveling || timed;
    bool maxLevel = MainViewHooks::carMaxLevel && MainViewHooks::carMaxLevel();
    // One of four pictures results: locked, unlocked without a car, car at home, car travelling.
    // For an owned car on a trip, only carUnlock and TrevelingBtn are shown of the nodes below.
    Show(carLock, !u.carUnlock);
    Show(carUnlock, u.carUnlock);
    Show(buyCarBtn, u.carUnlock && !owned);
    Show(levelupCarBtn, u.carUnlock && owned && !traveling);
    Show(TrevelingBtn, u.carUnlock && owned && traveling);
    Show(openTraveViewBtn, u.carUnlock && owned && !traveling);
    // The last level hides only this entry; levelupCarBtn does not depend on the level.
    Show(openLevelUpViewBtn, u.carUnlock && owned && !traveling && !maxLevel);
    Show(carImage, u.carUnlock && owned && !traveling);
    if (!u.carUnlock && carRoomLockMsgCtl) carRoomLockMsgCtl->SetData(kCarRoom);
    // The hook is asked only when a car is owned; otherwise the name is empty and the picture
    // stays as it was.
    std::string icon = owned && MainViewHooks::carIcon ? MainViewHooks::carIcon() : std::string();
    if (carImage && !icon.empty() && icon != _carIcon) {  // loaded again only when the level changes it
        _carIcon = icon;
        UIHelper::SetImage(carImage->GetComponent<engine::Image>(), icon, false);
    }
}

// --- pointing the camera ---------------------------------------------------------------------

void MainView::LookAtUnlockMsg(BuildingUnlockType type, int id) {
    // Each branch sets the target if it can and shows the finger on its panel. The finger
    // therefore appears even when there is no target or camera to move.
    engine::Transform* target = nullptr;
    if (type == BuildingUnlockType::Room && id == kCarRoom) {
        if (HouseCtl::instance) target = HouseCtl::instance->carPos;
        if (carRoomLockMsgCtl) carRoomLockMsgCtl->ShowFinger();
    } else if (type == BuildingUnlockType::Room) {
        for (RoomLockMsgCtl* p : _lockPanels) {
            // If no panel is bound to the room, the target stays null and the camera does not
            // move.
            if (p->RoomId() != id) continue;
            if (p->BindTransform()) target = p->BindTransform()->transform();
            p->ShowFinger();
            break;
        }
    } else if (FloorUnlockMsgCtl) {
        // Any type other than a room ends up here, and the id is not used because there is a
        // single floor panel.
        if (FloorUnlockMsgCtl->BindTransform()) target = FloorUnlockMsgCtl->BindTransform()->transform();
        FloorUnlockMsgCtl->ShowFinger();
    }
    CameraControl* cam = CameraControl::instance;
    if (!target || !cam) return;
    // Enabled before the move, since the camera may have been switched off by CameraLock.
    cam->SetEnabled(true);
    cam->LookAt(target, 0.3f);
}

void MainView::LookAtNpc(int npcId, bool isRandomEvent) {
    // Id 0 stands for no character and is ignored silently, before the unlock check could show a
    // message for it.
    if (npcId == 0) return;
    if (!RoleProxy::IsNpcUnlock(npcId)) {
        ToastManager::ShowToast(CfgManager::GetRoleName(npcId) + "未解锁！", ToastEnum::Tips);
        return;
    }
    MapNpc* npc = MapTargetMgr::instance ? MapTargetMgr::instance->GetNpcCtl(npcId) : nullptr;
    CameraControl* cam = CameraControl::instance;
    // An unlocked character may have no figure on the map at the moment; nothing happens then.
    if (!npc || !cam) return;
    // An event riding on a part's interaction is shown on the part.
    PartCtl* part = isRandomEvent ? npc->GetRandomEventBindPartCtl() : nullptr;
    cam->SetEnabled(true);
    // The view is set to the camera's MaxScale before it moves, whatever zoom the player had.
    cam->SetOrthographicSize(cam->MaxScale);
    cam->LookAt(part ? part->transform() : npc->transform(), 0.3f);
}

// --- the secretary ---------------------------------------------------------------------------

void MainView::UpdateSecretary() {
    if (!secretaryGO) return;
    // The row's first mixed value is the limit to check. If the row is missing or empty the limit
    // counts as not passed, and the figure stays hidden.
    const DisorderlyCfg* row = CfgManager::GetCfg<DisorderlyCfg>(kSecretaryLimitRow, false);
    bool limit = row && !row->mixedValue.empty() && CommonProxy::CheckLimit(row->mixedValue[0]);
    // Runs every frame, so it overrides any other change to the figure's visibility; build mode
    // hides it through _hideSecretary instead.
    secretaryGO->SetActive(limit && !_hideSecretary);
    if (secretaryText && secretaryGO->activeSelf())
        secretaryText->SetText(PlayerPrefsManager::userData.secretaryData.isOpen ? "idle2" : "idle");
}

// The jobs model takes the pulse's seconds off; the figure only shows it.
void MainView::PulseSecretary() {
    // Counted even when there is no figure to scale.
    ++_pulses;
    if (!secretaryGO) return;
    secretaryGO->transform()->SetLocalScale({1.15f, 1.15f, 1});
    // A pulse that arrives while the last one still shows restarts the 0.3 seconds. Without this,
    // the earlier timer would shrink the figure too soon: pulses at 0 and 0.2 would end at 0.3
    // instead of 0.5.
    ScheduleHelper::UnSchedule(_pulseTimer);
    _pulseTimer = ScheduleHelper::ScheduleOnce([this] {
        _pulseTimer = 0;
        if (secretaryGO) secretaryGO->transform()->SetLocalScale({1, 1, 1});
    }, 0.3f);
}
