/*
 * Keeps the one process-wide clock that callers read through Current, falling back to the system's
 * time and zone.
 */
#include "engine/time/DeviceClock.h"

#include <ctime>

namespace engine {
namespace {

class SystemClock : public DeviceClock {
public:
    int64_t NowUtcSeconds() const override { return static_cast<int64_t>(std::time(nullptr)); }
    int64_t UtcOffsetSeconds() const override { return UtcOffsetAt(NowUtcSeconds()); }
    int64_t UtcOffsetAt(int64_t utc) const override {
        auto at = static_cast<std::time_t>(utc);
        std::tm local{};
        // tm_gmtoff includes summer time at that instant; a failed conversion counts as UTC.
        if (!localtime_r(&at, &local)) return 0;
        return static_cast<int64_t>(local.tm_gmtoff);
    }
};

std::shared_ptr<DeviceClock>& Slot() {
    static std::shared_ptr<DeviceClock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

DeviceClock& DeviceClock::Current() {
    return *Slot();
}

void DeviceClock::Set(std::shared_ptr<DeviceClock> clock) {
    // The slot is never left null, since Current dereferences it unchecked.
    Slot() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace engine
