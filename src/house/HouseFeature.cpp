#include "house/HouseFeature.h"

#include "core/runtime/ResetList.h"
#include "house/BuildingUnlockView.h"
#include "house/BuildingUpgradeView.h"
#include "house/RoomUpgradeView.h"
#include "house/RoomUpgradeViewHooks.h"
#include "ui/frame/ViewLayouts.h"

void HouseFeature::Register() {
    ViewLayouts::Add(ViewType::RoomUpgradeView, &RoomUpgradeView::BuildLayout);
    ViewLayouts::Add(ViewType::BuildingUnlockView, &BuildingUnlockView::BuildLayout);
    ViewLayouts::Add(ViewType::BuildingUpgradeView, &BuildingUpgradeView::BuildLayout);
    ResetList::Add(&HouseFeature::Reset);
}

void HouseFeature::Reset() {
    RoomUpgradeViewHooks::Reset();
    RoomUpgradeView::instance = nullptr;
    BuildingUnlockView::instance = nullptr;
}
