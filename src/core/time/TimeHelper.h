#pragma once
// The network clock. Game time is read from the Date header of a web response (the time page, a
// setting), converted to the device's local time and kept as whole seconds since 1970-01-01 00:00;
// between readings the monotonic frame clock (engine::Time::realtimeSinceStartup, which runs on
// whatever the time scale) carries it forward, a whole second at a time. Days, countdowns (see
// Countdown.h) and every stored stamp count on this clock. Also the duration formats and stamp
// operations that the windows use.
//
// A read is one asynchronous request (at most 3000 ms): the frames keep running while it waits, and
// its answer arrives on the main thread in a later frame. One read runs at a time; asking again
// while it runs waits for the same answer. A Date outside the years 2000 to 2100 is a failed read,
// and every failure logs its reason.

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
    bool timedOut = false;                                     // no answer within the time-out
};

class TimeHelper {
public:
    static constexpr int kRequestTimeoutMs = 3000;
    static constexpr int kFirstYear = 2000;  // a Date outside these years is refused
    static constexpr int kLastYear = 2100;

    static inline bool IsTimeOK = false;    // set by the first successful read; never cleared
    static inline double netTimeStamp = 0;  // the clock in whole seconds
    static inline int64_t startTime = 0;    // play seconds at the last successful read
    static const DateTime originDateTime;   // 1970-01-01 00:00:00

    // Starts a read of the clock (nothing more while one is under way). When its answer comes, on
    // success: the first success of the process starts the carry (a timer run every frame), IsTimeOK
    // is set and NetTimeOK is raised. On failure (no network, no usable answer):
    // NetTimeRequestTimeOut is raised and the error window is asked for; the old value runs on.
    // Either way the actions waiting on the read (AfterRead) run next. `isInit` is true for the
    // boot's read. No network, or no time page, fails at once, inside the call.
    // A saved day mark later than the network day is left as it is (and logged): that day's reset
    // has run, and a mark moved back would run it again.
    static void GetBeiJingTime(bool isInit);
    static bool Reading() { return reading_; }  // a read is waiting for its answer
    // Runs `action` once the read under way has answered (after its NetTimeOK or
    // NetTimeRequestTimeOut); at once when none is under way.
    static void AfterRead(std::function<void()> action);
    // The game regained focus: once the clock is valid, read it again (a failure shows the error
    // window and leaves the old value running). Returns whether the clock was valid, which is
    // when the boot restarts its travel and random-event ticks (AfterRead: their catch-up of the
    // time away counts on the new reading), whatever the re-read gives.
    static bool OnFocusGained();
    // Play seconds since the last successful read (the logout report's online time).
    static int64_t PlaySecondsSinceRead();
    // Takes one answer of the time page: sets netTimeStamp and startTime from its Date, or returns
    // false with `why` set.
    static bool GetNetDateTime(const TimeReply& reply, std::string& why);
    // The clock moved on by the whole seconds the monotonic clock has run since the last move (or
    // the last reading); the remainder waits for the next call. Run every frame.
    static void CarryForward();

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

    // Starts one request and calls `done` with its answer once, in a later frame (a test's fake may
    // call it at once).
    using Fetch =
        std::function<void(const std::string& url, int timeoutMs, std::function<void(TimeReply)> done)>;
    using Reachable = std::function<bool()>;
    // The transport; by default engine::Http's asynchronous GET and engine::Reachability. Tests may
    // put fakes here; null arguments restore the default.
    static void SetTransport(Fetch fetch, Reachable reachable);

    static bool AdvanceRunning() { return advanceRunning_; }
    // Clock invalid, stamp 0, carry not running, no read under way (a late answer is dropped), no
    // actions waiting, no time page, default transport.
    static void Reset();

private:
    static void OnReply(const TimeReply& reply);
    static void Succeed();
    static void Fail(const std::string& why);
    static void CheckDayMark();
    static void RunAfterRead();

    static inline std::string timePage_;
    static inline bool advanceRunning_ = false;
    static inline bool reading_ = false;
    static inline int generation_ = 0;  // bumped by Reset
    static inline double carriedTo_ = 0;  // the monotonic clock at the last whole second carried
    static inline std::vector<std::function<void()>> afterRead_;
};
