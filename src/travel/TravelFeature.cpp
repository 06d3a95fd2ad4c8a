/*
 * Connects the travel code to the game by handing function pointers and one lambda to shared
 * tables. The record checks, the catch-up and the timed-offer update go into GameHooks slots, the
 * call that adds an offer goes to BootFeatures, and each window type is paired with its layout
 * builder in ViewLayouts. No window is built here; a view component is created when its builder is
 * called with a root node.
 */
#include "travel/TravelFeature.h"

#include "core/runtime/BootFeatures.h"
#include "core/runtime/GameHooks.h"
#include "travel/CarPopView.h"
#include "travel/NewTravelDataProxy.h"
#include "travel/NewTravelingView.h"
#include "travel/SouvenirShopView.h"
#include "travel/TravelCellDataProxy.h"
#include "travel/TravelPreView.h"
#include "travel/TravelResultView.h"
#include "travel/TravelSelectView.h"
#include "travel/TravelTeamSelectionView.h"
#include "travel/TravelingView.h"
#include "ui/frame/ViewLayouts.h"

void TravelFeature::Register() {
    // Both travel records are checked in the one travel slot: the timed ones, then the route trip.
    GameHooks::SetInit(InitSlot::TravelCellDataProxy, [] {
        TravelCellDataProxy::CheckRecord();
        NewTravelDataProxy::CheckRecord();
    });
    // The handlers are static methods, so no travel object has to exist when a hook fires.
    GameHooks::SetTravelStart(TravelStartSlot::TravelCellDataProxy_CatchUp, &TravelCellDataProxy::CatchUp);
    GameHooks::SetTravelSecond(TravelSecondSlot::TravelCellDataProxy_UpdateTravelCellData,
                               &TravelCellDataProxy::UpdateTravelCellData);
    BootFeatures::calls.addTravel = &TravelCellDataProxy::AddNewTravel;  // the debug panel's offer
    ViewLayouts::Add(ViewType::CarPopView, &CarPopView::BuildLayout);
    ViewLayouts::Add(ViewType::TravelingView, &TravelingView::BuildLayout);
    ViewLayouts::Add(ViewType::TravelSelectView, &TravelSelectView::BuildLayout);
    ViewLayouts::Add(ViewType::TravelResultView, &TravelResultView::BuildLayout);
    ViewLayouts::Add(ViewType::TravelPreView, &TravelPreView::BuildLayout);
    ViewLayouts::Add(ViewType::TravelTeamSelectionView, &TravelTeamSelectionView::BuildLayout);
    ViewLayouts::Add(ViewType::NewTravelingView, &NewTravelingView::BuildLayout);
    ViewLayouts::Add(ViewType::SouvenirShopView, &SouvenirShopView::BuildLayout);
}

