/*
 * Every change to the held bits ends in Apply, which writes the engine time scale afresh from
 * whatever bits remain set.
 */
#include "core/time/TimeScaleReasons.h"

#include "engine/time/Time.h"

void TimeScaleReasons::Hold(Reason reason) {
    held_ |= reason;
    Apply();
}

void TimeScaleReasons::Release(Reason reason) {
    held_ &= static_cast<uint8_t>(~reason);
    Apply();
}

void TimeScaleReasons::Reset() {
    held_ = 0;
    Apply();
}

void TimeScaleReasons::Apply() {
    engine::Time::setTimeScale(held_ ? 0.f : 1.f);
}
