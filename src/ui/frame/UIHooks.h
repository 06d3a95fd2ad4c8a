#pragma once
// What the UI frame asks of the features and the main screen above it: queries only (what only
// notifies is an event). Each one is set from the answering folder's registration file; until then
// the defaults below hold.
//
//   guideIsEnd        GuideProxy::IsEnd(step): the tutorial step is finished. Default: not finished,
//                     so task-complete toasts stay hidden until the tutorial model is there.
//   moodRefillsLeft   CurrencyProxy::GetAttLimitTimes(Mood): video mood refills left today. Default 0.
//   moodRefillsPerDay CurrencyProxy::GetAttDayLimitTimes(Mood): the daily allowance. Default 0.
//   workPageActive    the main pager shows the job page. Default: no pager, not shown.

#include <functional>

class UIHooks {
public:
    static inline std::function<bool(int step)> guideIsEnd;
    static inline std::function<int()> moodRefillsLeft;
    static inline std::function<int()> moodRefillsPerDay;
    static inline std::function<bool()> workPageActive;

    static bool GuideIsEnd(int step) { return guideIsEnd && guideIsEnd(step); }
    static int MoodRefillsLeft() { return moodRefillsLeft ? moodRefillsLeft() : 0; }
    static int MoodRefillsPerDay() { return moodRefillsPerDay ? moodRefillsPerDay() : 0; }
    static bool WorkPageActive() { return workPageActive && workPageActive(); }

    static void Reset() {
        guideIsEnd = nullptr;
        moodRefillsLeft = nullptr;
        moodRefillsPerDay = nullptr;
        workPageActive = nullptr;
    }
};
