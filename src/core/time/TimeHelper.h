#pragma once
// The network clock. Game time is read from the Date header of a web response (the time page, a
// setting), converted to the device's local time and kept as whole seconds since 1970-01-01 00:00;
// a one-second timer advances it. Days, countdowns and every stored stamp count on this clock.
// Also the duration formats and stamp operations that the windows use.
//
// A read blocks the frame for up to 3000 ms (main thread only, no worker threads).

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/time/DateTime.h"

// What one request of the time page brought back.
struct TimeReply {
    bool ok = false;                                           // a response arrived
    std::string error;                                         // why not, when !ok
    std::vector<std::pair<std::string, std::string>> headers;  // in the order received
};

class TimeHelper {
public:
    static constexpr int kRequestTimeoutMs = 3000;

    static inline bool IsTimeOK = false;    // set by the first successful read; never cleared
    static inline double netTimeStamp = 0;  // the clock in whole seconds
    static inline int64_t startTime = 0;    // play seconds at the last successful read
    static const DateTime originDateTime;   // 1970-01-01 00:00:00

    // Reads the clock. On success: the first success of the process starts the one-second advance
    // (ScheduleHelper, scaled time), IsTimeOK is set, NetTimeOK is raised and the after-read hook
    // runs. On failure (no network, no usable answer): NetTimeRequestTimeOut is raised and the error
    // window is asked for. `isInit` is true for the boot's read. Returns whether the read succeeded.
    static bool GetBeiJingTime(bool isInit);
    // The game regained focus: once the clock is valid, read it again (a failure shows the error
    // window and leaves the old value running). Returns whether the clock was valid, which is
    // when the boot restarts its travel and random-event ticks, whatever the re-read gave.
    static bool OnFocusGained();
    // Play seconds since the last successful read (the logout report's online time).
    static int64_t PlaySecondsSinceRead();
    // One request; sets netTimeStamp and startTime on success.
    static bool GetNetDateTime();
    static void secondeUpdate() { netTimeStamp += 1; }

    static double GetNowSecond() { return netTimeStamp; }
    static double GetNowDay();
    static std::string GetNowTimeString();
    // The clock minus the stamp text `lastTime`, in seconds (despite the name).
    static double GetTimeDifference_Minute(const std::string& lastTime);
    static std::string GetFormatTime(int time);          // hh:mm:ss, hours not wrapped
    static std::string GetFormatTimeWithoutH(int time);  // minutes within the hour : seconds
    static std::string GetFormatTimeMinute(int time);    // total minutes : seconds
    static std::string timeFillZero(int time);
    // Seconds from 1970-01-01 00:00 to `time`, rounded half to even, no time-zone conversion.
    static double GetTimeStamp(const DateTime& time);
    // The device-local date-time of 1970-01-01 00:00 UTC plus `timeStamp` seconds; the device's
    // current local date-time minus 30 days when that falls outside years 1 to 9999.
    static DateTime GetDateTime(int64_t timeStamp);
    // The stamp text form: a whole number in decimal, no fraction, no exponent.
    static std::string StampText(double stamp);
    static double ParseStamp(const std::string& text);  // 0 for a text that is not a number

    // --- wiring ---
    // The time page address from the parsed settings ("timePageUrl"); keeps the current one if absent.
    static void Configure(const nlohmann::json& settings);
    static void SetTimePage(std::string url) { timePage_ = std::move(url); }
    static const std::string& TimePage() { return timePage_; }

    using Fetch = std::function<TimeReply(const std::string& url, int timeoutMs)>;
    using Reachable = std::function<bool()>;
    // The transport; by default engine::Http and engine::Reachability. Tests may put fakes here;
    // null arguments restore the default.
    static void SetTransport(Fetch fetch, Reachable reachable);

    // Callbacks to parts of the game that answer a read and do not listen to its events. Optional.
    struct Hooks {
        std::function<void()> openErrorView;  // show (or bring to front) the network-time error window
        std::function<void()> afterTimeOK;    // after NetTimeOK: the promote model's InitTime
    };
    static Hooks hooks;

    static bool AdvanceRunning() { return advanceRunning_; }
    // Clock invalid, stamp 0, advance not running, no time page, default transport, no hooks.
    static void Reset();

private:
    static inline std::string timePage_;
    static inline bool advanceRunning_ = false;
};
