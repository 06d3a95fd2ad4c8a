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

const DateTime TimeHelper::originDateTime{};
TimeHelper::Hooks TimeHelper::hooks;

namespace {

TimeReply EngineFetch(const std::string& url, int timeoutMs) {
    engine::HttpRequest request;
    request.url = url;
    request.timeoutMs = timeoutMs;
    engine::HttpResponse response = engine::Http::Get(request);
    TimeReply reply;
    reply.ok = response.ok;
    reply.error = response.error;
    for (auto& h : response.headers) reply.headers.emplace_back(std::move(h.name), std::move(h.value));
    return reply;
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
    for (const auto& [name, value] : reply.headers)
        if (strcasecmp(name.c_str(), "Date") == 0) return &value;
    return nullptr;
}

constexpr int64_t kMinCalendarSeconds = -62135596800;  // 0001-01-01 00:00:00
constexpr int64_t kMaxCalendarSeconds = 253402300799;  // 9999-12-31 23:59:59

}  // namespace

void TimeHelper::SetTransport(Fetch fetch, Reachable reachable) {
    FetchSlot() = fetch ? std::move(fetch) : EngineFetch;
    ReachableSlot() = reachable ? std::move(reachable) : &engine::Reachability::IsReachable;
}

bool TimeHelper::GetBeiJingTime(bool /*isInit*/) {
    if (ReachableSlot()() && GetNetDateTime()) {
        if (!advanceRunning_) {
            advanceRunning_ = true;
            ScheduleHelper::Schedule({nullptr, "TimeHelper::secondeUpdate"}, &TimeHelper::secondeUpdate, 1,
                                     ScheduleHelper::Repeatforever, 0);
        }
        IsTimeOK = true;
        ListenerManager::Trigger(GEventType::NetTimeOK);
        if (hooks.afterTimeOK) hooks.afterTimeOK();
        return true;
    }
    ListenerManager::Trigger(GEventType::NetTimeRequestTimeOut);
    if (hooks.openErrorView) hooks.openErrorView();
    return false;
}

bool TimeHelper::OnFocusGained() {
    if (!IsTimeOK) return false;
    GetBeiJingTime(false);
    return true;
}

int64_t TimeHelper::PlaySecondsSinceRead() {
    return PlayerPrefsManager::userData.gameCostTime - startTime;
}

bool TimeHelper::GetNetDateTime() {
    if (timePage_.empty()) {
        engine::Log::Error("获取网络时间错误");
        return false;
    }
    TimeReply reply = FetchSlot()(timePage_, kRequestTimeoutMs);
    if (!reply.ok) {
        engine::Log::Error("获取网络时间错误");
        engine::Log::Debug("time page " + timePage_ + ": " + reply.error);
        return false;
    }
    const std::string* date = FindDateHeader(reply);
    if (!date) return false;
    auto utc = ParseHttpDate(*date);
    if (!utc) {
        engine::Log::Error("获取网络时间错误");
        engine::Log::Debug("time page date not readable: " + *date);
        return false;
    }
    int64_t local = *utc + engine::DeviceClock::Current().UtcOffsetSeconds();
    netTimeStamp = static_cast<double>(local);
    engine::Log::Info("获取网络时间成功：" + DateTime::FromSecondsSinceEpoch(local).LongText());
    startTime = PlayerPrefsManager::userData.gameCostTime;
    return true;
}

double TimeHelper::GetNowDay() {
    if (netTimeStamp <= 0) return 0;
    return std::floor(netTimeStamp / 86400);
}

std::string TimeHelper::GetNowTimeString() {
    return StampText(netTimeStamp);
}

double TimeHelper::GetTimeDifference_Minute(const std::string& lastTime) {
    return netTimeStamp - ParseStamp(lastTime);
}

std::string TimeHelper::timeFillZero(int time) {
    std::string text = std::to_string(time);
    return text.size() == 1 ? "0" + text : text;
}

std::string TimeHelper::GetFormatTime(int time) {
    int hours = time / 3600;
    int minutes = time / 60 - hours * 60;
    return timeFillZero(hours) + ":" + timeFillZero(minutes) + ":" + timeFillZero(time % 60);
}

std::string TimeHelper::GetFormatTimeWithoutH(int time) {
    int hours = time / 3600;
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
    int64_t offset = clock.UtcOffsetSeconds();
    if (timeStamp < kMinCalendarSeconds - offset || timeStamp > kMaxCalendarSeconds - offset)
        return DateTime::FromSecondsSinceEpoch(clock.NowLocalSeconds() - 30 * 86400);
    return DateTime::FromSecondsSinceEpoch(timeStamp + offset);
}

std::string TimeHelper::StampText(double stamp) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.0f", std::trunc(stamp));
    return std::string(buf) == "-0" ? "0" : buf;
}

double TimeHelper::ParseStamp(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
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
    if (advanceRunning_) ScheduleHelper::UnSchedule(CallbackKey{nullptr, "TimeHelper::secondeUpdate"});
    advanceRunning_ = false;
    timePage_.clear();
    hooks = Hooks{};
    SetTransport(nullptr, nullptr);
}
