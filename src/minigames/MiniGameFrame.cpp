/*
 * Carries a mini game window from opening to closing. StartFrame shows the teaching and leads to
 * Begin, by the mask's button on a first play or by a timer later, while StartPlain goes without
 * teaching. From there the game leaves either through End, which opens the result window, or
 * through Quit, which closes this one; whichever comes first shuts out the other. A pause holds
 * the time scale, and the hold is given back on resume, on quit and when the frame is disabled or
 * destroyed.
 */
#include "minigames/MiniGameFrame.h"

#include "core/audio/AudioManager.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "core/time/TimeScaleReasons.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "minigames/GameStatusManager.h"
#include "minigames/Mask.h"
#include "minigames/MiniGameHooks.h"
#include "minigames/MiniGameProxy.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/ViewManager.h"

using ui::Show;

// Adds a listener for each handler that is set, under the owner so that the owner can remove them
// together. The pointer form of any_cast gives null for another type, so an event with an int
// where a float is expected is ignored without an exception.
void MiniGameFrame::Listen(const void* owner, GameHandlers h) {
    if (h.score)
        ListenerManager::Add(GEventType::MiniGameRefleshScore,
                             {{owner, "MiniGameFrame.score"},
                              [fn = std::move(h.score)](const EventArgs& a) {
                                  if (!a.empty())
                                      if (const int* s = std::any_cast<int>(&a[0])) fn(*s);
                              }},
                             owner);
    // Both time handlers use the same event and key, so only one is added, and time wins when both
    // are set.
    if (h.time)
        ListenerManager::Add(GEventType::MiniGameRefleshTime,
                             {{owner, "MiniGameFrame.time"},
                              [fn = std::move(h.time)](const EventArgs& a) {
                                  if (!a.empty())
                                      if (const float* s = std::any_cast<float>(&a[0])) fn(*s);
                              }},
                             owner);
    else if (h.timeOfLimit)
        ListenerManager::Add(GEventType::MiniGameRefleshTime,
                             {{owner, "MiniGameFrame.time"},
                              [fn = std::move(h.timeOfLimit)](const EventArgs& a) {
                                  // This handler needs both values, the time left and the limit.
                                  if (a.size() < 2) return;
                                  const float* left = std::any_cast<float>(&a[0]);
                                  const float* limit = std::any_cast<float>(&a[1]);
                                  if (left && limit) fn(*left, *limit);
                              }},
                             owner);
    if (h.pause)
        ListenerManager::Add(GEventType::MiniGamePause,
                             {{owner, "MiniGameFrame.pause"},
                              [fn = std::move(h.pause)](const EventArgs& a) {
                                  if (!a.empty())
                                      if (const bool* p = std::any_cast<bool>(&a[0])) fn(*p);
                              }},
                             owner);
}

void MiniGameFrame::StartFrame() {
    // Clears what an earlier run left, so the same frame can begin and end again.
    begun_ = ended_ = quitting_ = false;
    if (takeCamera) MiniGameHooks::HouseCamera(false);
    if (!bgm.empty()) AudioManager::instance().PlayBgm(bgm, true);
    InitMask();
}

// Counts as begun from the start, so onBegin is not called. The pause and resume callbacks are not
// registered either, as InitMask does that.
void MiniGameFrame::StartPlain() {
    begun_ = true;
    ended_ = quitting_ = false;
    if (takeCamera) MiniGameHooks::HouseCamera(false);
    if (!bgm.empty()) AudioManager::instance().PlayBgm(bgm, true);
}

void MiniGameFrame::InitMask() {
    // Read before SetPassFirstPlay below, which marks the game as played.
    bool first = firstPlayId > 0 && MiniGameProxy::IsFirstPlay(firstPlayId);
    if (mask) mask->Prepare();
    if (first && mask) {
        Show(firstTeaching, true);
        Show(passTeaching, false);
        if (mask->beginBt) {
            if (auto* bt = mask->beginBt->GetComponent<engine::Button>()) {
                // Opening the window again would otherwise add a second listener to the same
                // button.
                bt->onClick.RemoveAllListeners();
                bt->onClick.AddListener([this] { Begin(); });
            }
        }
        mask->FirstOpen();
    } else {
        // Also taken on a first play when there is no mask, since nothing could then be pressed to
        // begin.
        if (mask && mask->mask) mask->mask->SetActive(false);
        Show(firstTeaching, false);
        Show(passTeaching, true);
        beginTimer_ = ScheduleHelper::ScheduleOnce([this] { Begin(); }, kBeginDelay);
    }
    if (firstPlayId > 0) {
        // Marked and saved as soon as the teaching opens, so leaving before the game begins still
        // uses up the first play.
        MiniGameProxy::SetPassFirstPlay(firstPlayId);
        PlayerPrefsManager::Save();
    }
    // Unregister removes the callbacks with an equal key, so the name must match there.
    CallbackKey key{this, "MiniGameFrame"};
    Zelvo::GameStatusManager::AddPause({key, [this] { PauseCallback(); }});
    Zelvo::GameStatusManager::AddGaming({key, [this] { GamingCallBack(); }});
    registered_ = true;
}

// Begins once: the mask's begin button or the short teaching's timer.
void MiniGameFrame::Begin() {
    if (begun_) return;
    begun_ = true;
    // Stops the timer from calling into this frame later.
    ScheduleHelper::UnSchedule(beginTimer_);
    if (mask && mask->mask) mask->mask->SetActive(false);
    Show(firstTeaching, false);
    Show(passTeaching, false);
    if (onBegin) onBegin();
}

void MiniGameFrame::PauseCallback() {
    // Remembers that this frame took the hold, so ReleaseHold gives it back once and not for a
    // pause it never had.
    holding_ = true;
    TimeScaleReasons::Hold(TimeScaleReasons::GamePaused);
}

void MiniGameFrame::GamingCallBack() {
    // Runs while the time scale is still held; the game's time moves again after ReleaseHold.
    if (onResume) onResume();
    if (TimeHelper::IsTimeOK) TimeHelper::GetBeiJingTime(false);
    ReleaseHold();
}

void MiniGameFrame::OnPause() {
    // No pause window opens over a result or a closing game.
    if (ended_ || quitting_) return;
    ViewManager::OpenView(ViewType::MiniGamePauseView, {ViewAction([this] { Quit(); })});
}

void MiniGameFrame::SetPause(float delay) {
    // A new call replaces a pause still waiting, so the last delay counts.
    ScheduleHelper::UnSchedule(pauseTimer_);
    pauseTimer_ = ScheduleHelper::ScheduleOnce([] { Zelvo::GameStatusManager::SetPause(); }, delay);
}

void MiniGameFrame::SetGameing() { Zelvo::GameStatusManager::SetGameing(); }

void MiniGameFrame::Quit() {
    if (quitting_ || ended_) return;
    quitting_ = true;
    // Leaving from the pause window would otherwise keep the time scale held after the game is
    // gone.
    ReleaseHold();
    if (onQuit) onQuit();
    // Copied because closing the window may destroy this frame before the lines below run. The
    // close action holds only the type, so it also works after a delay.
    ViewType type = window;
    int id = gameId;
    auto close = [type] { ViewManager::CloseView(type, true, true); };
    if (quitCloseDelay > 0)
        ScheduleHelper::ScheduleOnce(close, quitCloseDelay);
    else
        close();
    MiniGameHooks::HouseCamera(true);
    AudioManager::instance().PlayBgm(kHomeBgm, true);
    ListenerManager::Trigger(GEventType::RefreshMemoryListUI, {id});
}

void MiniGameFrame::End(bool isWin, int grade) {
    // A result arriving during a quit is dropped, as is a second one.
    if (ended_ || quitting_) return;
    ended_ = true;
    ViewManager::OpenView(ViewType::MiniGamePopView, {isWin, gameId, grade});
}

void MiniGameFrame::ReleaseHold() {
    if (!holding_) return;
    holding_ = false;
    TimeScaleReasons::Release(TimeScaleReasons::GamePaused);
}

// The timers and status callbacks point to this frame, so they must go before it does. It runs on
// disable and again on destroy; the flags make the second run harmless.
void MiniGameFrame::Unregister() {
    ScheduleHelper::UnSchedule(beginTimer_);
    ScheduleHelper::UnSchedule(pauseTimer_);
    if (registered_) Zelvo::GameStatusManager::Remove({this, "MiniGameFrame"});
    registered_ = false;
    ReleaseHold();
}

// The house camera comes back with the quit action; after a result the home page turns it on
// when it shows again.
void MiniGameFrame::OnDisable() { Unregister(); }

void MiniGameFrame::OnDestroy() { Unregister(); }
