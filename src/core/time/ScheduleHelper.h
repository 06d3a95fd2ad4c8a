#pragma once
// The game's one timer service. Timers advance once per frame by the scaled frame time (the frame
// loop's Update phase), so a time scale of 0 stops every delay and every timer counting towards a
// non-zero interval; timers of interval 0 still run every frame.
//
// Schedule(action, interval, repeatCount, delay):
//  - no delay: the timer starts due, its first call comes in the first pass after scheduling, then
//    each time `interval` seconds have accumulated (the excess over the interval is dropped);
//  - delay d: no call while the delay runs down, then the first call after min(d, interval) more;
//  - repeatCount N >= 1 gives N calls, 0 or below one call, Repeatforever no end.
// Ids count up from 2 and are never reused in a process. Timers scheduled during a pass wait for the
// next pass; a cancelled timer is never called again. An action that throws is logged, counts as
// made, and the pass goes on with the other timers.
//
// Cancelling by action: std::function cannot be compared, so a caller that wants to cancel "every
// timer running this action" schedules it with a CallbackKey (its object and the operation's name,
// see CallbackKey.h) and cancels with the same key. UnScheduleOwner cancels every keyed timer of an
// object, for objects that go away while their timers run.

#include <functional>

#include "core/events/CallbackKey.h"

class ScheduleHelper {
public:
    static constexpr int Repeatforever = 2147483647;
    using Action = std::function<void()>;

    static int Schedule(Action action, float interval, int repeatCount, float delay);
    static int ScheduleOnce(Action action, float delay);
    static int Schedule(CallbackKey key, Action action, float interval, int repeatCount, float delay);
    static int ScheduleOnce(CallbackKey key, Action action, float delay);

    static void UnSchedule(int id);                  // unknown ids and 0 do nothing
    static void UnSchedule(const CallbackKey& key);  // every timer whose key equals `key`
    static void UnScheduleOwner(const void* owner);  // every timer whose key names `owner`

    // One pass over the timers with `dt` seconds. The frame hook calls it with the scaled frame
    // time; the hook is installed with the first timer (and by Install).
    static void Update(float dt);
    static void Install();

    static bool IsScheduled(int id);  // pending or active and not cancelled
    static int Count();               // timers pending or active, cancelled ones included until dropped
    static void Reset();  // drops every timer, ids start again at 2, hook removed (not from inside a pass)
};
