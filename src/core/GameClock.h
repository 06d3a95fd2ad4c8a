#pragma once
// The network clock as the core runtime reads it: whole seconds since 1970-01-01 00:00 of local
// time, whether it has been read successfully yet, and the day number. The clock itself (the web
// read and its one-second advance) lives in TimeHelper, which installs itself as the source with
// SetSource at start; until then, and in tests, a plain settable clock answers (not valid, 0).

#include <functional>
#include <string>

class GameClock {
public:
    struct Source {
        std::function<double()> nowSecond;  // whole seconds of the network clock
        std::function<bool()> isTimeOK;     // true once the clock has been read successfully
    };
    static void SetSource(Source source);

    static double GetNowSecond();
    static bool IsTimeOK();
    // 0 while the clock is 0 or below, else the whole part of the clock / 86400.
    static double GetNowDay();
    // The clock as decimal text without fraction: the form of every stored network stamp.
    static std::string GetNowTimeString();

    // The built-in settable clock (used when no source is installed).
    static void SetManual(double nowSecond, bool isTimeOK);
    static void Reset();  // back to the built-in clock, not valid, at 0
};
