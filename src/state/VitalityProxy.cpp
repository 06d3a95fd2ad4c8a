/*
 * Refills vitality from elapsed device time. Init puts UpdataGetVitality on a repeating timer;
 * each run compares the stored stamp with the local clock and, once _cdSceond seconds have passed,
 * stamps now and passes the earned points to AddVitality. The stamp lives in the player's record,
 * so time spent away counts too. FormatDateTime and ParseDateTime must agree on one text form,
 * since the stamp one writes is read back by the other.
 */
#include "state/VitalityProxy.h"

#include <chrono>
#include <cstdio>

#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/time/DeviceClock.h"

namespace {

int& TimerId() {
    static int id = 0;
    return id;
}

long long NowLocal() {
    return engine::DeviceClock::Current().NowLocalSeconds();
}

}  // namespace

std::string VitalityProxy::FormatDateTime(long long localSeconds) {
    using namespace std::chrono;
    sys_seconds t{seconds{localSeconds}};
    // floor, unlike a truncating cast, keeps the time of day non-negative before 1970: -1 becomes
    // 1969-12-31 23:59:59.
    auto day = floor<days>(t);
    year_month_day ymd{day};
    hh_mm_ss hms{t - day};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return buf;
}

std::optional<long long> VitalityProxy::ParseDateTime(const std::string& text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // The extra %c catches trailing text: a clean stamp converts exactly six fields, while one
    // more character makes it seven and is refused.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return std::nullopt;
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    // 1970-01-02 01:01:01 gives 1 * 86400 + 3600 + 60 + 1 = 90061, the value FormatDateTime turns
    // back into the same text.
    return sys_days{ymd}.time_since_epoch().count() * 86400LL + h * 3600 + mi * 60 + s;
}

void VitalityProxy::Init() {
    UserData& data = PlayerPrefsManager::userData;
    if (data.IsNewPlayer) {
        data.lastGetVitalityTime = FormatDateTime(NowLocal());
        PlayerPrefsManager::AddVitality(MaxVal, false, "");
    }
    // Dropping the previous timer first keeps a repeated Init from leaving two refills running.
    ScheduleHelper::UnSchedule(TimerId());
    TimerId() = ScheduleHelper::Schedule(UpdataGetVitality, 0.1f, ScheduleHelper::Repeatforever, 0);
}

void VitalityProxy::UpdataGetVitality() {
    UserData& data = PlayerPrefsManager::userData;
    long long now = NowLocal();
    if (data.lastGetVitalityTime.empty()) data.lastGetVitalityTime = FormatDateTime(now);
    auto last = ParseDateTime(data.lastGetVitalityTime);
    if (!last) {
        // An unreadable stamp would stall the refill for good: start counting from now.
        engine::Log::Error("VitalityProxy: unreadable refill time \"" + data.lastGetVitalityTime + "\"");
        data.lastGetVitalityTime = FormatDateTime(now);
        last = now;
    }
    long long e = now - *last;
    if (e >= _cdSceond) {
        data.lastGetVitalityTime = FormatDateTime(now);
        // Whole points only: 750 s at a _cdSceond of 300 gives 2. A _cdSceond of 0 also gets here,
        // hence the guard against dividing by it.
        int points = _cdSceond == 0 ? 0 : static_cast<int>(e / _cdSceond);
        PlayerPrefsManager::AddVitality(points, false, "");
    }
    ListenerManager::Trigger(GEventType::VitalityTimeChange,
                             {TimeHelper::GetFormatTimeMinute(static_cast<int>(_cdSceond - e))});
}

void VitalityProxy::Reset() {
    ScheduleHelper::UnSchedule(TimerId());
    TimerId() = 0;
    MaxVal = 1;
    _cdSceond = 1;
}
