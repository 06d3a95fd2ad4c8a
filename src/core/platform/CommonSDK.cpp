/*
 * Implements the desktop behaviour behind Platform: video requests are answered on the spot and
 * most reports become an event built by AnalyticsEvents and handed to AnalyticsSink. Rewarded
 * videos also change the player's record and notify the task listeners before saving. Monitor
 * reports and late video results end here without effect.
 */
#include "core/platform/CommonSDK.h"

#include "core/events/ListenerManager.h"
#include "core/platform/AnalyticsEvents.h"
#include "core/platform/AnalyticsSink.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/core/Log.h"

namespace {

constexpr int kTaskWatchVideo = 23;  // TaskType.Task23: rewarded videos watched

void LogOnEvent(const AnalyticsEvent& e) {
    engine::Log::Debug("Drusk--onEvent-----" + e.name + " ->" + e.Text());
}

}  // namespace

// The callback runs before Init returns, so whatever it uses must be ready beforehand.
void CommonSDK::Init(const std::function<void()>& callBack) {
    if (callBack) callBack();
}

void CommonSDK::CreateRewardVideo(const std::function<void(bool)>& callBack, const std::string& /*strParam1*/,
                                  const std::string& /*strParam2*/) {
    engine::Log::Info("默认成功");
    // ADCount rises before the callback, so the reward code already sees the new count. The other
    // two counters rise after it and still show the old values there.
    PlayerPrefsManager::userData.secretaryData.ADCount += 1;
    if (callBack) callBack(true);
    PlayerPrefsManager::userData.advertisingTime += 1;
    PlayerPrefsManager::userData.clickAdvertisingTime += 1;
    // Adds 1 to the count for task type 23. It comes after the callback and before the save, so
    // listeners' changes to the record are made by the time Save is called.
    ListenerManager::Trigger(GEventType::TaskCountAdd, {kTaskWatchVideo, 0, 1});
    PlayerPrefsManager::Save();  // the counters are part of the record
}

// Nothing is left to do, since CreateRewardVideo has already called its callback with the result.
void CommonSDK::OnCreateRewardVideoCb(bool /*bSuc*/) {}

void CommonSDK::ReportMontitor(const std::string& /*EventName*/, const std::string& /*paramJson*/) {}

void CommonSDK::ReportGameInit(int initId, const std::string& initName, int initResult) {
    AnalyticsSink::Send(AnalyticsEvents::GameInit(initId, initName, initResult));
}

void CommonSDK::ReportGuidEvent(int guidId, const std::string& guideDesc) {
    engine::Log::Debug("新手引导上报-------" + std::to_string(guidId) + "----" + guideDesc);
    AnalyticsSink::Send(AnalyticsEvents::Guide(guidId, guideDesc));
}

void CommonSDK::ShowVideoButton(const std::string& param) {
    AnalyticsSink::Send(AnalyticsEvents::ButtonShow(param));
}

void CommonSDK::VideoBtnClick(const std::string& param) {
    AnalyticsSink::Send(AnalyticsEvents::ButtonClick(param));
}

void CommonSDK::ReportMiniGame(const std::string& gameName, const std::string& result) {
    AnalyticsSink::Send(AnalyticsEvents::MiniEnd(gameName, result));
}

void CommonSDK::ReportKuaiShou(const std::string& param) {
    AnalyticsSink::Send(AnalyticsEvents::KuaiShou(param));
}

void CommonSDK::ReportKuaiShou() {
    // Goes through the virtual overload, so a derived wrapper that overrides the one with text
    // handles this fixed report too.
    ReportKuaiShou("解锁二层 ");
}

void CommonSDK::ReportTurnTableShow(const std::string& param) {
    // Kept in a variable so that the debug line and the sink get the same event.
    auto e = AnalyticsEvents::TurnTableShow(param);
    LogOnEvent(e);
    AnalyticsSink::Send(e);
}

void CommonSDK::ReportTurnTableReward(const std::string& type, int id) {
    auto e = AnalyticsEvents::TurnTableReward(type, id);
    LogOnEvent(e);
    AnalyticsSink::Send(e);
}

void CommonSDK::ReportCaiDan(const std::string& name) {
    auto e = AnalyticsEvents::HideReward(name);
    LogOnEvent(e);
    AnalyticsSink::Send(e);
}
