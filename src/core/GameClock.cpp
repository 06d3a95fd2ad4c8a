/*
 * Answers clock queries from the installed source; a callback the source leaves empty falls back
 * to the manual value. The state sits in one static ClockState, which Reset replaces, source
 * included.
 */
#include "core/GameClock.h"

#include <cmath>
#include <cstdio>

namespace {

struct ClockState {
    double manualNow = 0;
    bool manualOk = false;
    GameClock::Source source;
};

ClockState& State() {
    static ClockState s;
    return s;
}

}  // namespace

void GameClock::SetSource(Source source) {
    State().source = std::move(source);
}

double GameClock::GetNowSecond() {
    const auto& s = State();
    return s.source.nowSecond ? s.source.nowSecond() : s.manualNow;
}

bool GameClock::IsTimeOK() {
    const auto& s = State();
    return s.source.isTimeOK ? s.source.isTimeOK() : s.manualOk;
}

double GameClock::GetNowDay() {
    double now = GetNowSecond();
    // 90000 seconds give day 1, since 90000 / 86400 is about 1.04.
    return now <= 0 ? 0 : std::floor(now / 86400);
}

std::string GameClock::GetNowTimeString() {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", std::trunc(GetNowSecond()));
    return buf;
}

void GameClock::SetManual(double nowSecond, bool isTimeOK) {
    State().manualNow = nowSecond;
    State().manualOk = isTimeOK;
}

void GameClock::Reset() {
    State() = ClockState{};
}
