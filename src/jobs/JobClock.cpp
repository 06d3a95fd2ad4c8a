/*
 * Converts between stamp text and clock seconds for timers that count from a stored stamp. Elapsed
 * and Restamp both read through Parse, so an unreadable stamp gives no elapsed time and is then
 * replaced by the current clock.
 */
#include "jobs/JobClock.h"

#include <cmath>

#include "core/time/Countdown.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"

namespace JobClock {

namespace {

std::optional<double> Parse(const std::string& stamp) {
    if (stamp.empty()) return std::nullopt;
    double t = TimeHelper::ParseStamp(stamp);
    if (!std::isfinite(t) || t <= 0) {
        engine::Log::Warning("job clock: the stamp \"" + stamp + "\" is no time, counted as none");
        return std::nullopt;
    }
    return t;
}

}  // namespace

std::optional<double> Elapsed(const std::string& stamp) {
    std::optional<double> t = Parse(stamp);
    if (!t) return std::nullopt;
    return Countdown::Elapsed(*t);
}

void Restamp(std::string& stamp) {
    std::optional<double> t = Parse(stamp);
    // A stamp of 120 with the clock at 100 stays 120, so those 20 seconds are not counted twice.
    if (t && *t >= TimeHelper::GetNowSecond()) return;
    stamp = Now();
}

std::string Now() {
    return TimeHelper::GetNowTimeString();
}

}  // namespace JobClock
