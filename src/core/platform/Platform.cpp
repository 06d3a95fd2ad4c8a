/*
 * Forwards the game's video and report calls to one replaceable wrapper and keeps the timer that
 * spaces out video requests. Init creates the wrapper and hooks Update into the frame;
 * CreateRewardVideo closes the gate, and Update reopens it once enough time has been counted.
 * Reports do not pass the gate. Reset undoes Init, so that Init can run again in the same process.
 */
#include "core/platform/Platform.h"

#include "core/platform/GameConfig.h"
#include "core/runtime/BootFeatures.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameHooks.h"
#include "engine/render/Render.h"
#include "engine/time/Time.h"

namespace {

// Every forwarding call gets its wrapper here, so none needs a null check. This fallback creates
// only the wrapper; the frame hook and the registration timer remain the job of Init.
CommonSDK& Sdk() {
    if (!Platform::commonSDK) {
        // A report before Init would find no wrapper; start the desktop one rather than crash.
        engine::Log::Error("Platform used before Init");
        Platform::commonSDK = std::make_unique<CommonSDK>();
    }
    return *Platform::commonSDK;
}

}  // namespace

void Platform::Init(const std::function<void()>& callBack) {
    commonSDK = std::make_unique<CommonSDK>();  // the desktop has no publisher SDK
    // The id check keeps a repeated Init from hooking Update twice, which would count each frame's
    // time double and open the gate early.
    if (hookId_ < 0) hookId_ = engine::FrameHooks::Add(engine::FramePhase::Update, &Platform::Update);
    // The desktop wrapper runs callBack inside this call, so a playerRegister set by the callback
    // is still seen by the test below.
    commonSDK->Init(callBack);
    // Whether or not the wrapper's start succeeds, the player registers with the activity service.
    if (BootFeatures::calls.playerRegister) {
        ScheduleHelper::ScheduleOnce(
            {nullptr, "Platform::PlayerRegister"},
            [] {
                // Tested again because the call may have been cleared during the delay, and
                // invoking an empty std::function throws.
                if (BootFeatures::calls.playerRegister) BootFeatures::calls.playerRegister();
            },
            kRegisterDelaySeconds);
    }
}

void Platform::CreateRewardVideo(const std::function<void(bool)>& callBack, const std::string& strParam1,
                                 const std::string& strParam2) {
    if (!isCanClick) return;
    // Closed before forwarding, because the wrapper may run the callback inside the request; a
    // callback that asks for another video is then dropped. A dropped request does not restart the
    // timer: after one accepted at 0 s, one at 2 s is ignored and the gate still opens at about 3
    // s.
    isCanClick = false;
    Sdk().CreateRewardVideo(callBack, strParam1, strParam2);
}

void Platform::OnCreateRewardVideoCb(bool bSuc) {
    Sdk().OnCreateRewardVideoCb(bSuc);
}

void Platform::ReportGameInit(int initId, const std::string& initName, int initResult) {
    Sdk().ReportGameInit(initId, initName, initResult);
}
void Platform::ReportGameGuide(int id, const std::string& desc) {
    Sdk().ReportGuidEvent(id, desc);
}
void Platform::ShowVideoButton(const std::string& param) {
    Sdk().ShowVideoButton(param);
}
void Platform::VideoBtnClick(const std::string& param) {
    Sdk().VideoBtnClick(param);
}
void Platform::ReportMiniGame(const std::string& gameName, const std::string& result) {
    Sdk().ReportMiniGame(gameName, result);
}
void Platform::ReportKuaiShou(const std::string& param) {
    Sdk().ReportKuaiShou(param);
}
void Platform::ReportKuaiShou() {
    Sdk().ReportKuaiShou();
}
void Platform::ReportTurnTableShow(const std::string& param) {
    Sdk().ReportTurnTableShow(param);
}
void Platform::ReportTurnTableReward(const std::string& type, int id) {
    Sdk().ReportTurnTableReward(type, id);
}
void Platform::ReportCaiDan(const std::string& name) {
    Sdk().ReportCaiDan(name);
}

void Platform::ReportMontitor(const std::optional<std::string>& EventName,
                              const std::optional<std::string>& paramJson) {
    // Both values must be present, as they are dereferenced below; empty strings are accepted.
    if (!EventName || !paramJson) {
        engine::Log::Info("ReportMontitor-----------参数错误-----------------------------------");
        return;
    }
    if (GameConfig::instance.isShowEventLog)
        engine::Log::Info("事件名：" + *EventName + "数据：" + *paramJson);
    Sdk().ReportMontitor(*EventName, *paramJson);
}

void Platform::CreateFullScreenVideoAd() {
    // This request does not check or close the rewarded-video gate.
    engine::Log::Info("播放插屏广告");
    Sdk().CreateFullScreenVideoAd();
}

void Platform::SetExpressAD() {
    Sdk().SetExpressAD();
}

std::string Platform::FormatString(std::string desc) {
    // Works byte by byte, which is fine for UTF-8: these ASCII values never occur inside a
    // multi-byte character. "a/b?c=1" becomes "a-b-c-1", with the length unchanged.
    for (char& c : desc)
        if (c == '/' || c == '?' || c == '%' || c == '#' || c == '&' || c == '!' || c == '=') c = '-';
    return desc;
}

bool Platform::isLongScreen(float width, float height) {
    // A width of zero or less gives false and avoids the division. 1080 x 2340 is about 2.17 and
    // counts as long; 1080 x 1920 does not exceed the limit.
    return width > 0 && height / width > 1.7777778f;
}
bool Platform::isLongScreen() {
    engine::Letterbox window = engine::Render::letterbox();
    return isLongScreen(window.windowW, window.windowH);
}

void Platform::Update() {
    if (isCanClick) return;
    startTime += engine::Time::deltaTime();
    // With frames of 0.5 s the sixth update reaches 3 s and opens the gate. The counter returns to
    // 0 so that the next closing waits the full time; any overshoot is discarded.
    if (startTime >= kVideoGateSeconds) {
        startTime = 0;
        isCanClick = true;
    }
}

void Platform::Reset() {
    if (hookId_ >= 0) engine::FrameHooks::Remove(hookId_);
    // Back to -1, or the next Init would take the hook as still present and leave the gate without
    // its timer.
    hookId_ = -1;
    commonSDK.reset();
    isCanClick = true;
    startTime = 0;
}
