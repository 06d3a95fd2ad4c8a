/*
 * Turns a repeating timer into counted clock seconds for the travel hooks. Bus events lead to
 * Start and Stop, which manage timerId. Tick measures from counted and publishes the result in
 * seconds while the hooks run.
 */
#include "core/runtime/TravelTick.h"

#include "core/events/ListenerManager.h"
#include "core/runtime/GameHooks.h"
#include "core/time/Countdown.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"

namespace {

int timerId = -1;
double counted = 0;  // the clock at the last tick that counted, or at the start
int seconds = 1;
const char kListener = 0;  // the tick's identity on the event bus

}  // namespace

void TravelTick::Install() {
    ListenerManager::Add(GEventType::FeatureTicksStart,
                         {{&kListener, "TravelTick::Start"}, [](const EventArgs&) { Start(); }}, &kListener);
    ListenerManager::Add(GEventType::FeatureTicksStop,
                         {{&kListener, "TravelTick::Stop"}, [](const EventArgs&) { Stop(); }}, &kListener);
}

void TravelTick::Start() {
    GameHooks::RunTravelStart();
    // Moves past the time away, so Tick does not count it again after the catch-up hooks.
    counted = TimeHelper::GetNowSecond();
    // Without this a second Start would leave the earlier timer running with its id lost.
    Stop();
    timerId = ScheduleHelper::Schedule({&kListener, "TravelTick::Tick"}, &TravelTick::Tick, 1,
                                       ScheduleHelper::Repeatforever, 0);
}

void TravelTick::Stop() {
    if (timerId == -1) return;
    ScheduleHelper::UnSchedule(timerId);
    timerId = -1;
}

bool TravelTick::Running() {
    return timerId != -1 && ScheduleHelper::IsScheduled(timerId);
}

void TravelTick::Tick() {
    if (!TimeHelper::IsTimeOK) return;
    if (counted <= 0) counted = TimeHelper::GetNowSecond();  // no start yet: counts from now
    double e = Countdown::Take(counted);
    if (e < 1) return;
    // Caps one tick at 86400: a gap of 90000 seconds reaches the hooks as 86400.
    seconds = e > 86400 ? 86400 : static_cast<int>(e);
    GameHooks::RunTravelSecond();
    seconds = 1;
}

int TravelTick::Seconds() {
    return seconds;
}

void TravelTick::Reset() {
    timerId = -1;
    counted = 0;
    seconds = 1;
}
