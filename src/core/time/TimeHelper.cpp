/*
 * Keeps the game's clock: it asks a web page for its Date header, turns that into device-local
 * seconds and carries the value forward between readings. GetBeiJingTime starts a read, OnReply
 * hands the answer to GetNetDateTime, and Succeed or Fail raises the matching event before
 * RunAfterRead releases the waiting actions. The first success schedules CarryForward, which moves
 * netTimeStamp by whole seconds of the monotonic clock. The reading_ flag holds reads to one at a
 * time, and generation_ lets Reset discard an answer still on its way. The remaining functions
 * format, parse and convert stamps.
 */
#include "core/time/TimeHelper.h"

#include <strings.h>
#include <charconv>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/net/Reachability.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"

const DateTime TimeHelper::originDateTime{};

namespace {

void EngineFetch(const std::string& url, int timeoutMs, std::function<void(TimeReply)> done) {
    engine::HttpRequest request;
    request.url = url;
    request.timeoutMs = timeoutMs;
    request.maxResponseBytes = 1024 * 1024;  // only the headers matter
    engine::Http::GetAsync(std::move(request),
                           [done = std::move(done)](const engine::HttpResponse& response) {
                               TimeReply reply;
                               reply.ok = response.ok;
                               reply.error = response.error;
                               reply.timedOut = response.timedOut;
                               for (auto& h : response.headers) reply.headers.emplace_back(h.name, h.value);
                               done(std::move(reply));
                           });
}

TimeHelper::Fetch& FetchSlot() {
    static TimeHelper::Fetch fetch = EngineFetch;
    return fetch;
}

TimeHelper::Reachable& ReachableSlot() {
    static TimeHelper::Reachable reachable = &engine::Reachability::IsReachable;
    return reachable;
}

const std::string* FindDateHeader(const TimeReply& reply) {
    // Header names are case-insensitive in HTTP; the first match wins.
    for (const auto& [name, value] : reply.headers)
        if (strcasecmp(name.c_str(), "Date") == 0) return &value;
    return nullptr;
}

// A header value as a log line quotes it.
std::string Quoted(const std::string& text) {
    return "\"" + (text.size() > 100 ? text.substr(0, 100) + "..." : text) + "\"";
}

constexpr int64_t kMinCalendarSeconds = -62135596800;  // 0001-01-01 00:00:00
constexpr int64_t kMaxCalendarSeconds = 253402300799;  // 9999-12-31 23:59:59

}  // namespace

void TimeHelper::SetTransport(Fetch fetch, Reachable reachable) {
    FetchSlot() = fetch ? std::move(fetch) : EngineFetch;
    ReachableSlot() = reachable ? std::move(reachable) : &engine::Reachability::IsReachable;
}

void TimeHelper::GetBeiJingTime(bool /*isInit*/) {
    if (reading_) return;  // the answer under way serves this ask too
    const char* why = !ReachableSlot()()   ? "no network connection"
                      : timePage_.empty() ? "no time page address (timePageUrl) in the settings"
                                          : nullptr;
    if (why) {
        Fail(why);
        // Actions can be waiting even when the ask fails at once, so they are released here as
        // well.
        return RunAfterRead();
    }
    // Set before the fetch starts: a transport that answers inside the call clears it in the
    // callback, and setting it afterwards would leave it true and block later reads.
    reading_ = true;
    const int generation = generation_;
    FetchSlot()(timePage_, kRequestTimeoutMs, [generation](TimeReply reply) {
        // Returns before touching reading_, which by now may belong to a newer read.
        if (generation != generation_) return;  // an answer for a run that has been reset
        // Cleared before the events go out, so a listener can start another read or have AfterRead
        // run its action at once.
        reading_ = false;
        OnReply(reply);
        RunAfterRead();
    });
}

void TimeHelper::AfterRead(std::function<void()> action) {
    if (!action) return;
    if (!reading_) return action();
    afterRead_.push_back(std::move(action));
}

void TimeHelper::RunAfterRead() {
    std::vector<std::function<void()>> actions;
    // The list is emptied before the first action runs. An action that starts a new read and calls
    // AfterRead then queues for that read, instead of growing the vector being walked.
    actions.swap(afterRead_);
    for (auto& action : actions) action();
}

void TimeHelper::OnReply(const TimeReply& reply) {
    std::string why;
    if (GetNetDateTime(reply, why))
        Succeed();
    else
        Fail(why);
}

void TimeHelper::Succeed() {
    if (!advanceRunning_) {
        advanceRunning_ = true;
        // Interval 0 without a delay runs in every pass, even at time scale 0, so the clock goes
        // on while play is paused.
        ScheduleHelper::Schedule({nullptr, "TimeHelper::CarryForward"}, &TimeHelper::CarryForward, 0,
                                 ScheduleHelper::Repeatforever, 0);
    }
    // Done before the event, so that listeners to NetTimeOK find the day mark already checked.
    CheckDayMark();
    IsTimeOK = true;
    ListenerManager::Trigger(GEventType::NetTimeOK);
}

void TimeHelper::Fail(const std::string& why) {
    engine::Log::Error("获取网络时间错误: " + why);
    ListenerManager::Trigger(GEventType::NetTimeRequestTimeOut);  // the boot opens the error window
}

// A day mark beyond the network day (a reading that came late, a clock set forward, then a right
// one) stays: that day's reset has run, and the mark never moves back to run it again. Only a mark
// past the last day any reading can give (an old save's, from before answers were range-checked)
// is no day that was reset; it would hold the reset back for ever, so it comes back to today.
void TimeHelper::CheckDayMark() {
    double today = GetNowDay();
    double& mark = PlayerPrefsManager::userData.markDay;
    if (mark <= today) return;
    // The year limit applies to the UTC date, while days are counted in local time. East of UTC,
    // the last evening of kLastYear can already be the next day, hence the 1 added.
    const double lastDay = static_cast<double>(DaysFromCivil(kLastYear, 12, 31) + 1);
    if (mark <= lastDay) {
        engine::Log::Warning("the saved day mark " + StampText(mark) + " is later than the network day " +
                             StampText(today) + "; the next day reset waits for the day after it");
        return;
    }
    engine::Log::Warning("the saved day mark " + StampText(mark) + " is later than any network day; brought back to " +
                         StampText(today));
    mark = today;
    PlayerPrefsManager::Save();
}

void TimeHelper::CarryForward() {
    double now = engine::Time::realtimeSinceStartup();
    if (now < carriedTo_) carriedTo_ = now;  // the frame clock started again (a test's reset)
    double whole = std::floor(now - carriedTo_);
    if (whole < 1) return;
    netTimeStamp += whole;
    // Moves on by the counted seconds, not up to now. From 10.0 to 12.7 adds 2 and leaves 12.0, so
    // the 0.7 counts towards the next second.
    carriedTo_ += whole;
}

bool TimeHelper::OnFocusGained() {
    if (!IsTimeOK) return false;
    GetBeiJingTime(false);
    return true;
}

int64_t TimeHelper::PlaySecondsSinceRead() {
    return PlayerPrefsManager::userData.gameCostTime - startTime;
}

bool TimeHelper::GetNetDateTime(const TimeReply& reply, std::string& why) {
    if (!reply.ok) {
        // The address is logged without its query part; when it has no '?', find returns npos and
        // substr keeps the whole text.
        why = (reply.timedOut ? "time-out: " : "") + reply.error + " (" +
              timePage_.substr(0, timePage_.find('?')) + ")";
        return false;
    }
    const std::string* date = FindDateHeader(reply);
    if (!date) {
        why = "the answer has no Date header";
        return false;
    }
    auto utc = ParseHttpDate(*date);
    if (!utc) {
        why = "the Date header is not an HTTP date: " + Quoted(*date);
        return false;
    }
    // Every check comes before the first write below, so a refused answer leaves the running clock
    // as it was.
    int year = DateTime::FromSecondsSinceEpoch(*utc).year;
    if (year < kFirstYear || year > kLastYear) {
        why = "the Date header's year " + std::to_string(year) + " is outside " + std::to_string(kFirstYear) +
              " to " + std::to_string(kLastYear) + ": " + Quoted(*date);
        return false;
    }
    // The offset is the one in force at the moment read, which matters where daylight saving
    // changes it.
    int64_t local = *utc + engine::DeviceClock::Current().UtcOffsetAt(*utc);
    netTimeStamp = static_cast<double>(local);
    // Must be set together with netTimeStamp. With an old mark of 40 and a monotonic clock at 100,
    // CarryForward would add 60 seconds that the new reading already contains.
    carriedTo_ = engine::Time::realtimeSinceStartup();
    engine::Log::Info("获取网络时间成功：" + DateTime::FromSecondsSinceEpoch(local).LongText());
    startTime = PlayerPrefsManager::userData.gameCostTime;
    return true;
}

double TimeHelper::GetNowDay() {
    if (netTimeStamp <= 0) return 0;
    // The stamp is in local time, so the day changes at local midnight.
    return std::floor(netTimeStamp / 86400);
}

std::string TimeHelper::GetNowTimeString() {
    return StampText(netTimeStamp);
}

double TimeHelper::GetTimeDifference_Minute(const std::string& lastTime) {
    // ParseStamp gives 0 for unreadable text, and the result is then the whole clock value.
    return netTimeStamp - ParseStamp(lastTime);
}

std::string TimeHelper::timeFillZero(int time) {
    std::string text = std::to_string(time);
    // Pads by text length, so 5 becomes "05" while -5 stays "-5".
    return text.size() == 1 ? "0" + text : text;
}

std::string TimeHelper::GetFormatTime(int time) {
    int hours = time / 3600;
    // 3725 seconds give 1 hour, 62 - 60 = 2 minutes and 5 seconds: "01:02:05".
    int minutes = time / 60 - hours * 60;
    return timeFillZero(hours) + ":" + timeFillZero(minutes) + ":" + timeFillZero(time % 60);
}

std::string TimeHelper::GetFormatTimeWithoutH(int time) {
    int hours = time / 3600;
    // The hours are dropped: 3725 gives "02:05", where GetFormatTimeMinute gives "62:05".
    int minutes = time / 60 - hours * 60;
    return timeFillZero(minutes) + ":" + timeFillZero(time % 60);
}

std::string TimeHelper::GetFormatTimeMinute(int time) {
    return timeFillZero(time / 60) + ":" + timeFillZero(time % 60);
}

double TimeHelper::GetTimeStamp(const DateTime& time) {
    return std::nearbyint(time.SecondsSinceEpoch() - originDateTime.SecondsSinceEpoch());
}

DateTime TimeHelper::GetDateTime(int64_t timeStamp) {
    const auto& clock = engine::DeviceClock::Current();
    // The offset for a given moment is looked up only within the calendar range; beyond it the
    // device's current offset stands in.
    int64_t offset = timeStamp > kMinCalendarSeconds && timeStamp < kMaxCalendarSeconds
                         ? clock.UtcOffsetAt(timeStamp)
                         : clock.UtcOffsetSeconds();
    // The offset is taken from the limits rather than added to timeStamp, which could overflow for
    // extreme values.
    if (timeStamp < kMinCalendarSeconds - offset || timeStamp > kMaxCalendarSeconds - offset)
        return DateTime::FromSecondsSinceEpoch(clock.NowLocalSeconds() - 30 * 86400);
    return DateTime::FromSecondsSinceEpoch(timeStamp + offset);
}

std::string TimeHelper::StampText(double stamp) {
    char buf[48];
    // Truncated first because "%.0f" rounds: 12.7 would otherwise be written as 13. A value such
    // as -0.4 truncates to negative zero, whose sign the next line removes.
    std::snprintf(buf, sizeof buf, "%.0f", std::trunc(stamp));
    return std::string(buf) == "-0" ? "0" : buf;
}

double TimeHelper::ParseStamp(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so trailing characters or an empty text give 0.
    // from_chars also accepts "inf" and "nan", so callers need their own finite check, as
    // Countdown::Take has.
    if (ec != std::errc() || end != text.data() + text.size()) {
        engine::Log::Error("time stamp is not a number: \"" + text + "\"");
        return 0;
    }
    return value;
}

void TimeHelper::Configure(const nlohmann::json& settings) {
    if (!settings.is_object()) return;
    auto it = settings.find("timePageUrl");
    if (it == settings.end()) return;
    if (it->is_string())
        timePage_ = it->get<std::string>();
    else
        engine::Log::Error("settings: timePageUrl is not a text, kept " + timePage_);
}

void TimeHelper::Reset() {
    IsTimeOK = false;
    netTimeStamp = 0;
    startTime = 0;
    // Cancelled by its full key, since the owner is null and UnScheduleOwner ignores null. With
    // the flag cleared, the next successful read schedules the carry again.
    if (advanceRunning_) ScheduleHelper::UnSchedule(CallbackKey{nullptr, "TimeHelper::CarryForward"});
    advanceRunning_ = false;
    reading_ = false;
    ++generation_;
    carriedTo_ = 0;
    afterRead_.clear();
    timePage_.clear();
    SetTransport(nullptr, nullptr);
}
