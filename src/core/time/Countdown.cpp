/*
 * Turns a stamp and a clock into whole seconds: each Take moves its stamp by exactly what it
 * returns, and the text form parses, hands over to the numeric one and writes the result back.
 */
#include "core/time/Countdown.h"

#include <algorithm>
#include <cmath>

#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace Countdown {

double Elapsed(double stamp) {
    double e = std::floor(TimeHelper::GetNowSecond() - stamp);
    return std::isfinite(e) && e > 0 ? e : 0.0;
}

double Take(double& stamp) {
    double e = Elapsed(stamp);
    stamp += e;
    return e;
}

double Take(std::string& stamp) {
    if (!stamp.empty()) {
        double t = TimeHelper::ParseStamp(stamp);
        // A text of "0", which GetNowTimeString gives before the first reading, also restarts
        // here.
        if (std::isfinite(t) && t > 0) {
            double e = Take(t);
            if (e > 0) stamp = TimeHelper::StampText(t);
            return e;
        }
        engine::Log::Warning("countdown: the stamp \"" + stamp + "\" is no time, counted from now");
    }
    stamp = TimeHelper::GetNowTimeString();
    return 0;
}

double Remaining(double length, double start) {
    if (!std::isfinite(length) || length <= 0) return 0;
    return std::clamp(length - Elapsed(start), 0.0, length);
}

double PlayNow() {
    return engine::Time::time();
}

double TakePlay(double& stamp) {
    double now = PlayNow();
    if (!std::isfinite(stamp) || stamp > now) stamp = now;
    // Clock 12.7 and stamp 10.5 count 2; the stamp becomes 12.5, keeping 0.2 for later.
    double e = std::floor(now - stamp);
    stamp += e;
    return e;
}

}  // namespace Countdown
