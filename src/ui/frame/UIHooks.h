#pragma once
// What the UI frame asks of feature models that are built later. Each feature sets its hook when
// it starts; until then the defaults below hold.
//
//   guideIsEnd        GuideProxy::IsEnd(step): the tutorial step is finished. Default: not finished,
//                     so task-complete toasts stay hidden until the tutorial model is there.
//   moodRefillsLeft   CurrencyProxy::GetAttLimitTimes(Mood): video mood refills left today. Default 0.
//   moodRefillsPerDay CurrencyProxy::GetAttDayLimitTimes(Mood): the daily allowance. Default 0.

#include <functional>

class UIHooks {
public:
    static inline std::function<bool(int step)> guideIsEnd;
    static inline std::function<int()> moodRefillsLeft;
    static inline std::function<int()> moodRefillsPerDay;

    static bool GuideIsEnd(int step) { return guideIsEnd && guideIsEnd(step); }
    static int MoodRefillsLeft() { return moodRefillsLeft ? moodRefillsLeft() : 0; }
    static int MoodRefillsPerDay() { return moodRefillsPerDay ? moodRefillsPerDay() : 0; }

    static void Reset() {
        guideIsEnd = nullptr;
        moodRefillsLeft = nullptr;
        moodRefillsPerDay = nullptr;
    }
};
