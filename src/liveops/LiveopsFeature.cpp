#include "liveops/LiveopsFeature.h"

#include "core/runtime/GameHooks.h"
#include "core/runtime/ResetList.h"
#include "liveops/LotteryProxy.h"
#include "liveops/LotteryView.h"
#include "liveops/OnLineProxy.h"
#include "liveops/OnLineView.h"
#include "liveops/PartyProxy.h"
#include "liveops/PartyView.h"
#include "liveops/ShowLotteryResultView.h"
#include "liveops/SignProxy.h"
#include "liveops/SignView.h"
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
    // Daily sign-in and online-time rewards.
    GameHooks::SetInit(InitSlot::SignProxy, &SignProxy::Init);
    GameHooks::SetDayReset(DayResetSlot::SignProxy_SetHavSign, &SignProxy::DayReset);
    ViewLayouts::Add(ViewType::SignView, &SignView::BuildLayout);
    GameHooks::SetInit(InitSlot::OnLineProxy, &OnLineProxy::Init);
    GameHooks::SetSecond(SecondSlot::OnLineProxy_SecondUpdate, &OnLineProxy::SecondUpdate);
    GameHooks::SetDayReset(DayResetSlot::OnLineProxy_DayReset, &OnLineProxy::DayReset);
    ViewLayouts::Add(ViewType::OnLineView, &OnLineView::BuildLayout);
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
    OnLineProxy::Reset();
    PartyProxy::Reset();
}
