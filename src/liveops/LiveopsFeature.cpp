/*
 * Ties the live activities to the core by filling tables and function pointers, so the core
 * reaches them through slots and not by name. Configure comes first and copies the settings'
 * addresses into static fields; Register then enters the start-up, per-second and day-change
 * handlers and the window layouts. The order matters because Register looks at
 * HttpManager::BaseUrl() just once to decide whether player registration is hooked in. Register
 * also enrols Reset, which empties the static state of the models and the configured addresses.
 */
#include "liveops/LiveopsFeature.h"

#include <nlohmann/json.hpp>

#include "core/runtime/BootFeatures.h"
#include "core/runtime/GameHooks.h"
#include "core/runtime/ResetList.h"
#include "engine/core/Log.h"
#include "liveops/HttpManager.h"
// --- prize-lottery activity (includes) ---
#include "liveops/ActivityLotteryProxy.h"
#include "liveops/ActivityLotteryView.h"
#include "liveops/ActivityPages.h"
#include "liveops/LiveopsRecordCheck.h"
#include "liveops/LotteryTipsView.h"
#include "state/HouseProxy.h"
// --- end prize-lottery activity (includes) ---
#include "liveops/LotteryProxy.h"
#include "liveops/LotteryView.h"
#include "liveops/OnLineProxy.h"
#include "liveops/OnLineView.h"
#include "liveops/PartyProxy.h"
#include "liveops/PartyView.h"
#include "liveops/SettingInfoView.h"
#include "liveops/SettingView.h"
#include "liveops/ShowLotteryResultView.h"
#include "liveops/SignProxy.h"
#include "liveops/SignView.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/widgets/GuideBtn.h"

// Expects Configure to have run. An activity address that arrives after this call no longer sets
// playerRegister, since the address is tested here and not when the hook is used.
void LiveopsFeature::Register() {
    LiveopsRecordCheck::Register();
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
    // The slot is called SetHavSign but the function put in it is SignProxy::DayReset, so
    // searching for the slot's name does not lead to the handler.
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
    // The settings window and its information pages.
    ViewLayouts::Add(ViewType::SettingView, &SettingView::BuildLayout);
    ViewLayouts::Add(ViewType::SettingInfoView, &SettingInfoView::BuildLayout);
    // The activity service: registration 20 s after the SDK wrapper's start, when an address is set.
    if (!HttpManager::BaseUrl().empty()) BootFeatures::calls.playerRegister = &HttpManager::PlayerRegister;
    // --- prize-lottery activity ---
    GameHooks::SetInit(InitSlot::ActivityLotteryProxy, &ActivityLotteryProxy::Init);
    GameHooks::SetDayReset(DayResetSlot::ActivityLotteryProxy_DayReset, &ActivityLotteryProxy::DayReset);
    ViewLayouts::Add(ViewType::ActivityLotteryView, &ActivityLotteryView::BuildLayout);
    ViewLayouts::Add(ViewType::LotteryTipsView, &LotteryTipsView::BuildLayout);
    // HouseProxy and HttpManager reach the activity through function pointers assigned here, so a
    // changed signature in ActivityLotteryProxy has to be matched in the pointer's declaration
    // too.
    HouseProxy::sink.activityPlayerUnlock = &ActivityLotteryProxy::PlayerUnlock;
    HttpManager::resetActivityProgress = &ActivityLotteryProxy::ResetForRegister;
    HttpManager::lotteryTimeOver = &ActivityLotteryProxy::IsBiggerThanLotteryTime;
    // --- end prize-lottery activity ---
    ResetList::Add(&LiveopsFeature::Reset);
}

// --- prize-lottery activity: the rule pages' addresses ---
namespace {
// An absent key leaves its address as it was, and a value of another type is logged and also
// leaves it. With activityRuleUrl1 set to 5, the error is logged, ruleUrl1 stays, and the loop
// still goes on to activityRuleUrl2.
void ConfigureRulePages(const nlohmann::json& settings) {
    if (!settings.is_object()) return;
    // Each pair joins a settings key to the address of the static string it fills, so copying the
    // pair is harmless: writing through url changes the field of TipsNodeCtr itself.
    for (auto [key, url] : {std::pair{"activityRuleUrl1", &TipsNodeCtr::ruleUrl1},
                            std::pair{"activityRuleUrl2", &TipsNodeCtr::ruleUrl2}}) {
        // Looked up with find because settings is const, and operator[] on a const json object
        // must not be given a missing key.
        auto it = settings.find(key);
        if (it == settings.end()) continue;
        if (it->is_string())
            *url = it->get<std::string>();
        else
            engine::Log::Error(std::string("settings: ") + key + " is not a text, kept \"" + *url + "\"");
    }
}
}  // namespace
// --- end prize-lottery activity ---

void LiveopsFeature::Configure(const nlohmann::json& settings) {
    // Gets the settings whatever their JSON type, as does the next call, because the object test
    // below guards the questionnaire address alone.
    HttpManager::Configure(settings);
    ConfigureRulePages(settings);  // prize-lottery activity
    if (!settings.is_object()) return;
    auto it = settings.find("questionnaireUrl");
    if (it == settings.end()) return;
    // The type is tested first because get<std::string>() throws on a value that is not a string,
    // which would end the configuration here.
    if (it->is_string())
        SettingView::questionnaireUrl = it->get<std::string>();
    else
        engine::Log::Error("settings: questionnaireUrl is not a text, kept \"" + SettingView::questionnaireUrl + "\"");
}

// After this the questionnaire and rule page addresses are empty, and they stay so until Configure
// runs again with their keys present.
void LiveopsFeature::Reset() {
    LotteryProxy::Reset();
    LotteryView::ResetStatics();
    OnLineProxy::Reset();
    PartyProxy::Reset();
    HttpManager::Reset();
    SettingView::questionnaireUrl.clear();
    // --- prize-lottery activity ---
    ActivityLotteryProxy::Reset();
    TipsNodeCtr::ruleUrl1.clear();
    TipsNodeCtr::ruleUrl2.clear();
    // --- end prize-lottery activity ---
}
