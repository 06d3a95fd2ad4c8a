/*
 * Times the loading bar, decides when the player may start, and sets play going when the button is
 * pressed. Update advances the bar and polls the start conditions, and OnStartBtnClick sends out
 * the events. Progress passes through Show, which keeps the size and hands it to the window.
 */
#include "boot/LoadingController.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/events/ListenerManager.h"
#include "core/platform/AnalyticsEvents.h"
#include "core/platform/AnalyticsSink.h"
#include "core/platform/Platform.h"
#include "core/runtime/BootFeatures.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace {
constexpr int kTaskLogin = 24;  // TaskType.Task24
}

void LoadingController::Start() {
    if (view_.hideStartBackground) view_.hideStartBackground();
    _curStep = 0;
    float volume = PlayerPrefsManager::userData.isMuteAudio ? 0.f : 1.f;
    AudioManager::instance().SetVolume(volume, volume);
    Platform::ReportGameInit(1, "进入loading页", 0);
}

void LoadingController::Update() {
    if (shown_) return;
    // Past 3 s the step stops growing and only the conditions are polled. A step of 1.5 s gives
    // 0.5; an overshoot to 3.02 s is clamped to 1.
    if (_curStep < kBarSeconds) {
        _curStep += engine::Time::deltaTime();
        SetProgress(_curStep / kBarSeconds);
    }
    bool cartoon = PlayerPrefsManager::userData.IsOpenCartoonEnd ||
                   (BootFeatures::calls.cartoonWindowExists && BootFeatures::calls.cartoonWindowExists());
    if (_curStep >= kBarSeconds && TimeHelper::IsTimeOK && cartoon) {
        shown_ = true;
        if (view_.showStartButton) view_.showStartButton();
    }
}

void LoadingController::SetProgress(float val) {
    Show(std::clamp(val, 0.f, 1.f));
}

// Adds to the size last shown: 0.5 plus 0.3 with a max of 0.7 gives 0.7. max must not be below 0,
// and while the bar runs the next Update writes its own value over this one.
void LoadingController::AddSetProgress(float val, float max) {
    Show(std::clamp(size_ + val, 0.f, max));
}

void LoadingController::Show(float size) {
    size_ = size;
    // The cast cuts the fraction off, so 0.759 reads 75%.
    if (view_.showProgress) view_.showProgress(size, std::to_string(static_cast<int>(size * 100)) + "%");
}

void LoadingController::OnStartBtnClick() {
    if (view_.hideContent) view_.hideContent();
    Platform::ReportGameInit(2, "进入主界面场景", 0);
    AudioManager::instance().PlayBgm("auto_Bgm", true);
    const BootFeatures::Calls& calls = BootFeatures::calls;
    if (calls.roleTimeOk) calls.roleTimeOk();
    if (PlayerPrefsManager::userData.IsOpenCartoonEnd) {
        engine::Log::Info("Zelvo 开场2");
        ListenerManager::Trigger(GEventType::FeatureTicksStart);
        ListenerManager::Trigger(GEventType::GameInitLoadingOk);
    } else if (calls.playCartoon) {
        calls.playCartoon();
    }
    AnalyticsSink::Send(AnalyticsEvents::Login());
    ListenerManager::Trigger(GEventType::ShowRoleRewardView);
    ListenerManager::Trigger(GEventType::TaskCountAdd, {kTaskLogin, 0, 1});
}
