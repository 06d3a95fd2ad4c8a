/*
 * Keeps a table of timers and advances them in one pass per frame. Schedule puts a new timer on a
 * pending list, and Update moves that list into the table, erases what the previous pass marked as
 * finished, then lets Advance count each valid timer and make its call. Cancelling sets a flag and
 * nothing else, so actions may schedule and cancel while the pass is walking the table. All of it
 * shares the single TimerState behind State().
 */
#include "core/time/ScheduleHelper.h"

#include <algorithm>
#include <exception>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/FrameHooks.h"
#include "engine/time/Time.h"

namespace {

struct ScheduleDate {
    int id = 0;
    CallbackKey key;
    ScheduleHelper::Action action;
    float interval = 0;
    float intervalTiemr = 0;  // seconds accumulated towards the next call
    float repeatCount = 0;    // calls left; Repeatforever (as float) means no end
    float delay = 0;
    bool isValid = true;
};

// The int maximum has no exact float form and rounds up to 2147483648. Schedule casts the count
// the same way, so the equality test in Advance holds.
constexpr float kForever = static_cast<float>(ScheduleHelper::Repeatforever);

struct TimerState {
    std::map<int, ScheduleDate> scheduleDateDic;  // visited in id order, i.e. scheduling order
    std::vector<ScheduleDate> preAddList;
    std::vector<int> toRemoveList;
    int seedNum = 1;
    int hookId = 0;
};

TimerState& State() {
    static TimerState s;
    return s;
}

template <class Pred>
void Cancel(Pred match) {
    // Both containers are searched, since a timer may be cancelled before its first pass. Erasing
    // here would break the loop in Update when an action cancels its own timer.
    TimerState& s = State();
    for (auto& [id, t] : s.scheduleDateDic) {
        if (match(t)) t.isValid = false;
    }
    for (auto& t : s.preAddList) {
        if (match(t)) t.isValid = false;
    }
}

void RunAction(int id, const ScheduleHelper::Action& action) {
    if (!action) return;
    // An exception stops here so that Advance still resets the interval and counts the call.
    try {
        action();
    } catch (const std::exception& ex) {
        engine::Log::Error("timer " + std::to_string(id) + " failed: " + ex.what());
    } catch (...) {
        engine::Log::Error("timer " + std::to_string(id) + " failed");
    }
}

// One timer's share of a pass; true when it has made its last call.
bool Advance(ScheduleDate& t, float dt) {
    if (t.delay > 0) {
        // The pass that uses up the delay makes no call, and its overshoot is not credited to the
        // interval.
        t.delay -= dt;
        return false;
    }
    t.intervalTiemr += dt;
    if (t.intervalTiemr < t.interval) return false;
    ScheduleHelper::Action action = t.action;  // a copy: the call must not depend on the table entry
    RunAction(t.id, action);
    t.intervalTiemr = 0;
    if (t.repeatCount == kForever) return false;
    t.repeatCount -= 1;
    // A count of 0 drops to -1 after the first call and ends too, which is how ScheduleOnce gets
    // its single call.
    return t.repeatCount <= 0;
}

}  // namespace

int ScheduleHelper::Schedule(Action action, float interval, int repeatCount, float delay) {
    return Schedule(CallbackKey{}, std::move(action), interval, repeatCount, delay);
}

int ScheduleHelper::ScheduleOnce(Action action, float delay) {
    return ScheduleOnce(CallbackKey{}, std::move(action), delay);
}

int ScheduleHelper::Schedule(CallbackKey key, Action action, float interval, int repeatCount, float delay) {
    Install();
    TimerState& s = State();
    ScheduleDate t;
    t.id = ++s.seedNum;
    t.key = std::move(key);
    t.action = std::move(action);
    t.interval = interval;
    t.repeatCount = static_cast<float>(repeatCount);
    t.delay = delay;
    // The interval may start partly filled. Interval 5 with delay 2 starts at 3, so the call comes
    // 2 seconds after the delay; with delay 8 it starts at 0 and needs the full 5. Without a delay
    // it starts full and is due at once.
    t.intervalTiemr = delay > 0 ? std::max(0.0f, interval - delay) : interval;
    s.preAddList.push_back(std::move(t));
    return s.seedNum;
}

int ScheduleHelper::ScheduleOnce(CallbackKey key, Action action, float delay) {
    return Schedule(std::move(key), std::move(action), 0, 0, delay);
}

void ScheduleHelper::UnSchedule(int id) {
    Cancel([id](const ScheduleDate& t) { return t.id == id; });
}

void ScheduleHelper::UnSchedule(const CallbackKey& key) {
    if (key == CallbackKey{}) return;  // unkeyed timers are cancelled by id only
    Cancel([&key](const ScheduleDate& t) { return t.key == key; });
}

void ScheduleHelper::UnScheduleOwner(const void* owner) {
    if (!owner) return;
    Cancel([owner](const ScheduleDate& t) { return t.key.owner == owner; });
}

void ScheduleHelper::Update(float dt) {
    TimerState& s = State();
    for (auto& t : s.preAddList) {
        int id = t.id;
        s.scheduleDateDic.emplace(id, std::move(t));
    }
    s.preAddList.clear();
    // Finished timers stay in the table until this point of the next pass, because erasing them
    // inside the loop below would invalidate its iterator.
    for (int id : s.toRemoveList) s.scheduleDateDic.erase(id);
    s.toRemoveList.clear();
    // Actions may schedule (into preAddList) or cancel (flag only): the table itself stays put.
    for (auto& [id, t] : s.scheduleDateDic) {
        if (!t.isValid) {
            s.toRemoveList.push_back(id);
            continue;
        }
        if (Advance(t, dt)) s.toRemoveList.push_back(id);
    }
}

void ScheduleHelper::Install() {
    TimerState& s = State();
    // Every Schedule call comes through here; the stored id keeps the hook from being added twice.
    if (s.hookId) return;
    s.hookId = engine::FrameHooks::Add(engine::FramePhase::Update, [] { Update(engine::Time::deltaTime()); });
}

bool ScheduleHelper::IsScheduled(int id) {
    TimerState& s = State();
    auto it = s.scheduleDateDic.find(id);
    if (it != s.scheduleDateDic.end()) {
        // A timer that has made its last call still sits in the table with isValid true, so the
        // removal list must be consulted too.
        bool dropped = std::find(s.toRemoveList.begin(), s.toRemoveList.end(), id) != s.toRemoveList.end();
        return it->second.isValid && !dropped;
    }
    for (const auto& t : s.preAddList) {
        if (t.id == id) return t.isValid;
    }
    return false;
}

int ScheduleHelper::Count() {
    TimerState& s = State();
    return static_cast<int>(s.scheduleDateDic.size() + s.preAddList.size());
}

void ScheduleHelper::Reset() {
    TimerState& s = State();
    // The hook goes first, as replacing the state forgets its id.
    if (s.hookId) engine::FrameHooks::Remove(s.hookId);
    s = TimerState{};
}
