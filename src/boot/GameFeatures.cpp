#include "boot/GameFeatures.h"

#include "boot/Main.h"
#include "characters/CharactersFeature.h"
#include "characters/DecorateProxy.h"
#include "characters/NpcHooks.h"
#include "characters/PiggyBankCtr.h"
#include "characters/RoleRewardProxy.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/BootFeatures.h"
#include "core/save/PlayerPrefsManager.h"
#include "house/BuildingUnlockView.h"
#include "house/CameraControl.h"
#include "house/HouseCtl.h"
#include "house/HouseFeature.h"
#include "house/HouseHooks.h"
#include "house/MainView.h"
#include "house/RoomCtl.h"
#include "house/RoomUpgradeView.h"
#include "house/RoomUpgradeViewHooks.h"
#include "jobs/JobsFeature.h"
#include "liveops/ActivityLotteryProxy.h"
#include "liveops/LiveopsFeature.h"
#include "liveops/LotteryProxy.h"
#include "liveops/OnLineProxy.h"
#include "liveops/PartyProxy.h"
#include "liveops/SignProxy.h"
#include "main/BottomNavigationBar.h"
#include "main/MainFeature.h"
#include "main/MainHooks.h"
#include "memories/MemoriesFeature.h"
#include "memories/MemoryProxy.h"
#include "memories/MemoryRewards.h"
#include "minigames/MiniGameHooks.h"
#include "minigames/MiniGameTable.h"
#include "minigames/MinigamesFeature.h"
#include "progress/GuideConfig.h"
#include "progress/GuideHooks.h"
#include "progress/GuideStarts.h"
#include "progress/GuideView.h"
#include "progress/ProgressFeature.h"
#include "progress/RandomEventListView.h"
#include "progress/RandomEventProxy.h"
#include "progress/RandomEventsOptionsView.h"
#include "progress/TaskMainChainItem.h"
#include "progress/TaskProxy.h"
#include "state/HouseProxy.h"
#include "state/StateFeature.h"
#include "state/StateHooks.h"
#include "travel/CarProxy.h"
#include "travel/NewTravelingView.h"
#include "travel/TravelCellDataProxy.h"
#include "travel/TravelFeature.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/MainFuncChangeEventData.h"
#include "ui/frame/ViewManager.h"

void GameFeatures::RegisterAll() {
    if (registered_) return;
    registered_ = true;
    StateFeature::Register();
    HouseFeature::Register();
    JobsFeature::Register();
    CharactersFeature::Register();
    ProgressFeature::Register();
    LiveopsFeature::Register();
    TravelFeature::Register();
    MemoriesFeature::Register();
    MinigamesFeature::Register();
    MainFeature::Register();
    // The bars ask the partner rewards and the tasks through their hooks (main's tests run without the model).
    MainHooks& main = MainHooks::instance();
    main.roleRewardTotalIdleTime = &RoleRewardProxy::GetTotalIdleTime;
    main.roleRewardIsAnyRoleRed = &RoleRewardProxy::IsAnyRoleRed;
    main.decorateCheckActive = &DecorateProxy::CheckActive;
    main.isLotteryUnlock = &LotteryProxy::IsLotteryUnlock;
    main.isLotteryRed = &LotteryProxy::IsLotteryRed;
    // The router's travel and party links open their windows once those features are unlocked.
    main.travelUnlock = &TravelCellDataProxy::TravelUnlock;
    main.partyIsActive = &PartyProxy::IsActive;
    // The party takes characters from the house and asks them who is at it.
    NpcHooks::isPartyNpc = &PartyProxy::IsPartyNpc;
    HouseHooks::initPartyNpc = &PartyProxy::InitPartyNpc;
    // A house that cannot be built stops the start as broken tables do, naming its document.
    HouseHooks::houseFailed = [](const std::string& message) { Main::FailContent("房屋场景加载失败", message); };
    main.isDecorateRed = [] {
        return DecorateProxy::IsFloorRedPoint() || DecorateProxy::IsRoleRedPoint() || DecorateProxy::IsFragmentRedPoint();
    };
    main.allRoleHaveCompleteAchievementTask = &TaskProxy::CheckAllRoleHaveCompleteAchievementTask;
    main.checkGuide701Start = &TaskProxy::CheckGuide701Start;
    RoomUpgradeViewHooks::checkGuide701Start = &TaskProxy::CheckGuide701Start;  // the WC's unlock window
    // A character's row of the event list moves the home camera to it.
    RandomEventCell::lookAtNpc = [](int roleId) {
        if (MainHooks::instance().homeLookAtNpc) MainHooks::instance().homeLookAtNpc(roleId, true);
    };
    main.placeHomeWidgets = &TaskMainChainItem::PlaceOnHome;
    WireHome();
    WireMemories();
    WireMiniGames();
    ConnectGuide();
}

// The memories album answers the bottom bar's dot, the photo-wall, collection and grade tasks, the
// random-event option that opens a game in the album and the debug panel's game buttons.
void GameFeatures::WireMemories() {
    MainHooks::instance().isMemoryRed = &MemoryProxy::IsAnyRed;
    TaskProxy::sink.photoWallUnlock = &MemoryProxy::IsPhotoWallUnlock;
    TaskProxy::sink.collectionUnlock = &MemoryProxy::CollectionHouseComplete;
    TaskProxy::sink.gameMaxLevel = &MemoryProxy::GetGameMaxLevel;
    RandomEventsOptionsView::unlockMiniGame = [](int gameId) {
        MemoryProxy::SetGameUnlock(gameId);
        PlayerPrefsManager::Save();
    };
    BootFeatures::calls.openMiniGame = [](int index) {
        ListenerManager::Trigger(GEventType::ChangeMainFunc,
                                 {MainFuncChangeEventData(ViewType::MemoriesView, std::nullopt)});
        if (!MiniGameTable::Open(index + 1)) ToastManager::ShowToast(MemoryRewards::kMiniGameMissing, ToastEnum::Tips);
    };
}

// The replay games take the house camera's touches while they play, their result switches the
// bottom bar to the memories tab, a random event's mini-game option opens its game, and the eating
// battle completes the event of the ornament the route window stands at.
void GameFeatures::WireMiniGames() {
    MiniGameHooks::houseCamera = [](bool on) {
        if (CameraControl::instance) CameraControl::instance->SetEnabled(on);
    };
    MiniGameHooks::showMemoriesTab = [] {
        if (BottomNavigationBar::instance) BottomNavigationBar::instance->OnBtnClick(4);
    };
    MiniGameHooks::completeTravelEvent = [] {
        NewTravelingView* route = NewTravelingView::instance;
        if (!route) return false;
        if (route->curSelectItemID != -1) route->EventCloseCallback(route->curSelectItemID, true);
        return true;
    };
    RandomEventsOptionsView::openMiniGame = &MiniGameTable::Open;
    RandomEventsOptionsView::isMiniGameBuilt = [](int gameId) { return MiniGameTable::IsBuilt(gameId); };
}

// The router and the bars reach the home page and the house camera; the home page reaches the
// bottom bar and offers the view-jump random event of every open room.
void GameFeatures::WireHome() {
    MainHooks& main = MainHooks::instance();
    main.homeExists = [] { return MainView::instance != nullptr; };
    main.homeIsUpgradeModel = [] { return MainView::instance && MainView::instance->IsUpgradeModel; };
    main.homeOnViewBtnClick = [] {
        if (MainView::instance) MainView::instance->OnViewBtnClick();
    };
    main.homeOnUpgradeBtnClick = [] {
        if (MainView::instance) MainView::instance->OnUpgradeBtnClick();
    };
    main.homeLookAtNpc = [](int npcId, bool isRandomEvent) {
        if (MainView::instance) MainView::instance->LookAtNpc(npcId, isRandomEvent);
    };
    main.homeLookAtUnlockMsg = [](int type, int id) {
        if (MainView::instance) MainView::instance->LookAtUnlockMsg(static_cast<BuildingUnlockType>(type), id);
    };
    main.cameraOff = [] {
        if (CameraControl::instance) CameraControl::instance->SetEnabled(false);
    };
    MainViewHooks::bottomBar = [](bool hide) {
        if (BottomNavigationBar::instance) BottomNavigationBar::instance->OpenOrHide(hide);
    };
    MainViewHooks::roomOpened = [](int roomId) {
        RandomEventProxy::CheckRandomEvent(ScenesType::Home, RandomEvent::VIEW_JUMP, roomId);
    };
    MainViewHooks::taskRedPoint = &TaskProxy::IsRedPoint;
    MainViewHooks::decorateActive = main.decorateCheckActive;
    MainViewHooks::decorateRedPoint = main.isDecorateRed;
    // Sign-in and online-time rewards: the home page's buttons, the bottom bar's home dot and its
    // sign-in prompt, and the debug panel's +60 s.
    main.haveSignToday = &SignProxy::HaveSign;
    main.isOnLineMainBtnRed = &OnLineProxy::IsMainBtnRedPoint;
    MainViewHooks::signOpenToday = [] { return !SignProxy::HaveSign(); };
    MainViewHooks::signIcon = &SignProxy::SignIconPath;
    MainViewHooks::onLineActive = &OnLineProxy::IsMainBtnAct;
    MainViewHooks::onLineRedPoint = &OnLineProxy::IsMainBtnRedPoint;
    MainViewHooks::onLineSecond = &OnLineProxy::OnLineSecond;
    BootFeatures::calls.addOnLineSecond = &OnLineProxy::AddOnLineSecond;
    MainViewHooks::partyActive = &PartyProxy::CheckActive;
    MainViewHooks::partyRedPoint = &PartyProxy::IsRepoint;
    // The car corner: the car's picture and last level, and the timed trip of an older save.
    MainViewHooks::carIcon = [] { return CarProxy::IconPath(PlayerPrefsManager::userData.carID); };
    MainViewHooks::carMaxLevel = [] { return CarProxy::IsMaxLevel(PlayerPrefsManager::userData.carID); };
    MainViewHooks::timedTripRunning = &TravelCellDataProxy::HaveOldTraveling;
    // The prize-lottery activity's button: shown, its dot, and which window a tap opens.
    MainViewHooks::activityActive = &ActivityLotteryProxy::IsMainBtnAct;
    MainViewHooks::activityRedPoint = &ActivityLotteryProxy::IsMainBtnRed;
    MainViewHooks::activityInTime = &ActivityLotteryProxy::IsInActivityTime;
    MainViewHooks::activityHasLeftover = &ActivityLotteryProxy::HasLeftover;
}

// The tutorial's window reaches the home screen, the build window and the piggy bank, and they
// start its sequences and ask its current step.
void GameFeatures::ConnectGuide() {
    MainHooks& main = MainHooks::instance();
    main.guideViewExists = StateHooks::guideViewExists;
    main.guideCurStep = StateHooks::guideCurStep;
    main.guideShow = StateHooks::guideShow;
    const GuideConfig& c = GuideConfig::instance;
    NpcHooks::guideTGPos[0] = c.GuideTGPos_1;
    NpcHooks::guideTGPos[1] = c.GuideTGPos_2;
    NpcHooks::guideTGPos[2] = c.GuideTGPos_3;
    NpcHooks::cameraOrthographicSize = c.CameraOrthographicSize;
    NpcHooks::waitTime = c.WaitTime;
    MainViewHooks::onOpen = &GuideStarts::OnHomeOpen;
    MainViewHooks::onGameLoaded = &GuideStarts::OnHomeLoaded;
    GuideHooks::selectBuildPart = [](int partId) {
        if (RoomUpgradeView::instance) RoomUpgradeView::instance->OnPartClickCB(partId);
    };
    GuideHooks::leaveBuildMode = [] {
        if (MainView::instance && MainView::instance->IsUpgradeModel) MainView::instance->OnViewBtnClick();
    };
    GuideHooks::homeShown = [] { return ViewManager::IsViewOpened(ViewType::MainView); };
    GuideHooks::piggyBank = []() -> engine::Node* {
        RoomCtl* hall = HouseCtl::instance ? HouseCtl::instance->GetRoom(HouseProxy::HallRoomId) : nullptr;
        return hall && hall->PiggyBankCtl ? hall->PiggyBankCtl->node() : nullptr;
    };
    GuideHooks::piggyGuide = [](engine::Node& bank) {
        if (auto* ctl = bank.GetComponent<PiggyBankCtr>()) ctl->OnPiggyGuide();
    };
}
