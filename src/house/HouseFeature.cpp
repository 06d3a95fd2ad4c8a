/*
 * Connects the house to the rest of the program: Register hands over the scene template, view
 * layouts, tap layers, tutorial targets and hook functions, and adds Reset to the reset list. The
 * hooks are small lambdas that look up the current view or house each time they are called, so
 * they can be set before either exists. Reset puts the feature's static state back to its starting
 * values.
 */
#include "house/HouseFeature.h"

#include "core/runtime/ResetList.h"
#include "engine/assets/Assets.h"
#include "house/AdaptationCamera2D.h"
#include "house/BuildingUnlockView.h"
#include "house/BuildingUpgradeView.h"
#include "house/Cloud.h"
#include "house/HouseCtl.h"
#include "house/HouseDoc.h"
#include "house/HouseHooks.h"
#include "house/HouseLabel.h"
#include "house/HouseSceneBuilder.h"
#include "house/HouseTap.h"
#include "house/MainView.h"
#include "house/PartCtl.h"
#include "house/RoomCtl.h"
#include "house/RoomUpgradeView.h"
#include "house/RoomUpgradeViewHooks.h"
#include "jobs/HouseworkProxy.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/widgets/GuideBtn.h"

void HouseFeature::Register() {
    // Only builder functions are handed over here, for the scene and for the views below.
    engine::Assets::RegisterTemplate(kHouseSceneAddress, &HouseSceneBuilder::BuildTemplate);
    ViewLayouts::Add(ViewType::MainView, &MainView::BuildLayout);
    RegisterHomeHooks();
    DeclareGuideTargets();
    HouseTap::RegisterLayers();
    ViewLayouts::Add(ViewType::RoomUpgradeView, &RoomUpgradeView::BuildLayout);
    ViewLayouts::Add(ViewType::BuildingUnlockView, &BuildingUnlockView::BuildLayout);
    ViewLayouts::Add(ViewType::BuildingUpgradeView, &BuildingUpgradeView::BuildLayout);
    HouseHooks::buildWindowShown = [] {
        // An instance may exist while its window is hidden, itself or through a parent, so both
        // are tested.
        return RoomUpgradeView::instance && RoomUpgradeView::instance->node()->activeInHierarchy();
    };
    ResetList::Add(&HouseFeature::Reset);
}

// The home page answers the house's questions; the chores see the house scene.
// The tutorial's targets in the house windows.
void HouseFeature::DeclareGuideTargets() {
    // Each call ties one number, or a braced list of numbers, to a widget written as view name and
    // node path. The paths are plain text: renaming a node in a layout means changing it here as
    // well, and the compiler will not notice.
    GuideBtn::Declare(40200, "MainView/UpgradeBtnObj");
    GuideBtn::Declare(40600, "MainView/ViewBtnObj");
    GuideBtn::Declare({41100, 72100, 80100}, "MainView/LeftBtnNode/TaskBtn");
    GuideBtn::Declare(42600, "MainView/HouseworkBtn/MainNode");
    GuideBtn::Declare(42700, "MainView/HouseworkMsg.MainNode");
    GuideBtn::Declare({45100, 45400}, "MainView/RightBtnNode/SecretaryBtn");
    GuideBtn::Declare(72400, "MainView/RightBtnNode/DecorateBtnObj");
    GuideBtn::Declare(50500, "MainView/RoomLockMsg(WC room).UnlockBtn");
    GuideBtn::Declare({40400, 41400}, "RoomUpgradeView/UnlockBtnObj");
    GuideBtn::Declare(40500, "RoomUpgradeView/btnClose");
    GuideBtn::Declare(70100, "BuildingUnlockView/UnlockBtn");
    GuideBtn::Declare(70200, "BuildingUnlockView/FreeNode");
    GuideBtn::Declare(70300, "BuildingUnlockView/btnClose");
}

void HouseFeature::RegisterHomeHooks() {
    // Without a main view the answer is false; the setter below likewise drops its value then, and
    // does not keep it for a later view.
    HouseHooks::isUpgradeModel = [] { return MainView::instance && MainView::instance->IsUpgradeModel; };
    HouseHooks::bindRoomLockMsgPlane = [](engine::Node* room) {
        if (MainView::instance && room) MainView::instance->BindRoomLockMsgPlane(room->GetComponent<RoomCtl>());
    };
    RoomUpgradeViewHooks::setUpgradeModel = [](bool on) {
        if (MainView::instance) MainView::instance->IsUpgradeModel = on;
    };
    HouseworkScene::loaded = [] { return HouseCtl::instance != nullptr; };
    HouseworkScene::partIdle = [](int partId) {
        PartCtl* p = HouseCtl::instance ? HouseCtl::instance->GetPart(partId) : nullptr;
        // False also when no house is loaded or no floor has the part, so callers need no check of
        // their own first.
        return p && p->CurState() == PartState::Wait;
    };
}

// These are statics, which outlive the scene objects and would carry their values into the next
// run. HouseCtl::instance is not in the list because HouseCtl clears it in its own OnDestroy.
void HouseFeature::Reset() {
    house::HouseDocs::Reset();
    HouseHooks::Reset();
    HouseLabel::canvasRoot = nullptr;
    Cloud::spawnX = -15;
    AdaptationCamera2D::initOrthographicSize = 6.4f;
    PartCtl::GuidePartId_403 = 0;
    RoomUpgradeViewHooks::Reset();
    // Only the pointers are dropped; the views themselves are not destroyed here. The null checks
    // in the hooks then answer as if no view were open.
    RoomUpgradeView::instance = nullptr;
    BuildingUnlockView::instance = nullptr;
    MainView::instance = nullptr;
    MainViewHooks::Reset();
    HouseworkScene::Reset();
}
