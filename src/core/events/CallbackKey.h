#pragma once
// Identity of a callback. std::function cannot be compared, so code that must find its callback
// again (to remove an event handler or cancel a timer by its action) names it with a key: the
// object the callback belongs to (null for a free or static function) and the operation's name.
// Two callbacks are "the same" exactly when their keys are equal, whatever lambda carries them.
//
//   ListenerManager::Add(GEventType::NetTimeOK, {{nullptr, "PlayerPrefsManager::StartSecondUpdate"}, fn});
//   ScheduleHelper::Schedule({this, "Refresh"}, [this] { Refresh(); }, 1, ScheduleHelper::Repeatforever, 0);

#include <string>

struct CallbackKey {
    const void* owner = nullptr;
    std::string op;

    bool operator==(const CallbackKey&) const = default;
};
