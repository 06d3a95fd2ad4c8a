#include "travel/TravelFeature.h"

#include "core/runtime/BootFeatures.h"
#include "core/runtime/GameHooks.h"
#include "travel/CarPopView.h"
#include "travel/TravelCellDataProxy.h"
#include "travel/TravelResultView.h"
#include "travel/TravelSelectView.h"
#include "travel/TravelingView.h"
#include "ui/frame/ViewLayouts.h"

void TravelFeature::Register() {
    GameHooks::SetInit(InitSlot::TravelCellDataProxy, &TravelCellDataProxy::CheckRecord);
    GameHooks::SetTravelStart(TravelStartSlot::TravelCellDataProxy_CatchUp, &TravelCellDataProxy::CatchUp);
    GameHooks::SetTravelSecond(TravelSecondSlot::TravelCellDataProxy_UpdateTravelCellData,
                               &TravelCellDataProxy::UpdateTravelCellData);
    BootFeatures::calls.addTravel = &TravelCellDataProxy::AddNewTravel;  // the debug panel's offer
    ViewLayouts::Add(ViewType::CarPopView, &CarPopView::BuildLayout);
    ViewLayouts::Add(ViewType::TravelingView, &TravelingView::BuildLayout);
    ViewLayouts::Add(ViewType::TravelSelectView, &TravelSelectView::BuildLayout);
    ViewLayouts::Add(ViewType::TravelResultView, &TravelResultView::BuildLayout);
}

