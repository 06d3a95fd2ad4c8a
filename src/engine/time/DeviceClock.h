#pragma once
// The device's wall clock behind an interface, so tests can set the date.

#include <cstdint>
#include <memory>

namespace engine {

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual int64_t NowUtcSeconds() const = 0;     // seconds since 1970-01-01 00:00 UTC
    virtual int64_t UtcOffsetSeconds() const = 0;  // local time minus UTC at now
    // Local time minus UTC at the instant `utc` (differs from now's across summer time).
    virtual int64_t UtcOffsetAt(int64_t utc) const {
        (void)utc;
        return UtcOffsetSeconds();
    }
    int64_t NowLocalSeconds() const { return NowUtcSeconds() + UtcOffsetSeconds(); }

    static DeviceClock& Current();                        // the system clock unless a test set one
    static void Set(std::shared_ptr<DeviceClock> clock);  // null restores the system clock
};

// A clock that stands still until moved, in a zone of one fixed offset; for tests.
class FakeDeviceClock : public DeviceClock {
public:
    explicit FakeDeviceClock(int64_t utc = 0, int64_t offset = 0) : utc_(utc), offset_(offset) {}
    int64_t NowUtcSeconds() const override { return utc_; }
    int64_t UtcOffsetSeconds() const override { return offset_; }
    void SetUtc(int64_t utc) { utc_ = utc; }
    void Advance(int64_t seconds) { utc_ += seconds; }
    void SetOffset(int64_t offset) { offset_ = offset; }

private:
    int64_t utc_;
    int64_t offset_;
};

}  // namespace engine
