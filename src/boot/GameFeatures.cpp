#include "boot/GameFeatures.h"

#include "characters/CharactersFeature.h"
#include "characters/DecorateProxy.h"
#include "characters/RoleRewardProxy.h"
#include "house/BuildingUnlockView.h"
#include "house/CameraControl.h"
#include "house/HouseFeature.h"
#include "house/MainView.h"
#include "jobs/JobsFeature.h"
#include "main/BottomNavigationBar.h"
#include "main/MainFeature.h"
#include "main/MainHooks.h"
#include "progress/ProgressFeature.h"
#include "progress/RandomEventListView.h"
#include "progress/RandomEventProxy.h"
#include "progress/TaskMainChainItem.h"
#include "progress/TaskProxy.h"
#include "state/StateFeature.h"

void GameFeatures::RegisterAll() {
    if (registered_) return;
    registered_ = true;
    StateFeature::Register();
    HouseFeature::Register();
    JobsFeature::Register();
    CharactersFeature::Register();
    ProgressFeature::Register();
    MainFeature::Register();
    // The bars ask the partner rewards and the tasks through their hooks (main's tests run without the model).
    MainHooks& main = MainHooks::instance();
    main.roleRewardTotalIdleTime = &RoleRewardProxy::GetTotalIdleTime;
    main.roleRewardIsAnyRoleRed = &RoleRewardProxy::IsAnyRoleRed;
    main.decorateCheckActive = &DecorateProxy::CheckActive;
    main.isDecorateRed = [] {
        return DecorateProxy::IsFloorRedPoint() || DecorateProxy::IsRoleRedPoint() || DecorateProxy::IsFragmentRedPoint();
    };
    main.allRoleHaveCompleteAchievementTask = &TaskProxy::CheckAllRoleHaveCompleteAchievementTask;
    main.checkGuide701Start = &TaskProxy::CheckGuide701Start;
    // A character's row of the event list moves the home camera to it.
    RandomEventCell::lookAtNpc = [](int roleId) {
        if (MainHooks::instance().homeLookAtNpc) MainHooks::instance().homeLookAtNpc(roleId, true);
    };
    main.placeHomeWidgets = &TaskMainChainItem::PlaceOnHome;
    WireHome();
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
}
