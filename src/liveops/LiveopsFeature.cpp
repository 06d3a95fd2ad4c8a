#include "liveops/LiveopsFeature.h"

#include "core/runtime/GameHooks.h"
#include "core/runtime/ResetList.h"
#include "liveops/LotteryProxy.h"
#include "liveops/LotteryView.h"
#include "liveops/PartyProxy.h"
#include "liveops/PartyView.h"
#include "liveops/ShowLotteryResultView.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/widgets/GuideBtn.h"

void LiveopsFeature::Register() {
    GameHooks::SetInit(InitSlot::LotteryProxy, &LotteryProxy::Init);
    GameHooks::SetSecond(SecondSlot::LotteryProxy_RefreshLotteryColdTime, &LotteryProxy::RefreshLotteryColdTime);
    GameHooks::SetSecond(SecondSlot::LotteryProxy_RefreshTime, &LotteryProxy::RefreshTime);
    GameHooks::SetDayReset(DayResetSlot::LotteryProxy_DayReset, &LotteryProxy::DayReset);
    ViewLayouts::Add(ViewType::LotteryView, &LotteryView::BuildLayout);
    ViewLayouts::Add(ViewType::ShowLotteryResultView, &ShowLotteryResultView::BuildLayout);
    GuideBtn::Declare(LotteryView::kGuideDrawStep, "LotteryView/goldLottery or adLottery");
    GuideBtn::Declare(ShowLotteryResultView::kGuideCloseStep, "ShowLotteryResultView/btnClose");
    // The party.
    GameHooks::SetInit(InitSlot::PartyProxy, &PartyProxy::Init);
    GameHooks::SetSecond(SecondSlot::PartyProxy_SecondUpdate, &PartyProxy::SecondUpdate);
    GameHooks::SetDayReset(DayResetSlot::PartyProxy_DayReset, &PartyProxy::DayReset);
    ViewLayouts::Add(ViewType::PartyView, &PartyView::BuildLayout);
    ResetList::Add(&LiveopsFeature::Reset);
}

void LiveopsFeature::Reset() {
    LotteryProxy::Reset();
    LotteryView::ResetStatics();
    PartyProxy::Reset();
}
