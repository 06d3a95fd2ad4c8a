/*
 * Builds analytics events without sending them: each factory turns its arguments into an event
 * name plus ordered JSON, and the caller passes the result on, as CommonSDK does through
 * AnalyticsSink. No state is kept, so the factories can be called in any order. Keys come out in
 * the order they are inserted, which makes the order of the braces and of later assignments part
 * of the output. Rewarded-video button and show events start from one shared four-key block.
 */
#include "core/platform/AnalyticsEvents.h"

using nlohmann::ordered_json;

namespace {

constexpr const char* kRewardVideo = "激励视频";
constexpr const char* kGeneralPosition = "通用 ";

// A brace list whose elements are all pairs starting with a string becomes a JSON object, which is
// why callers can pass bare {{key, value}} lists. The object is moved into the event, not copied.
AnalyticsEvent Make(const char* name, ordered_json params) {
    return {name, std::move(params)};
}

// The placement name is written twice, as position and as rit_id, so both keys match in every
// event built from this block.
ordered_json VideoButton(const std::string& placement) {
    return {{"ad_type", kRewardVideo},
            {"ad_position", placement},
            {"ad_position_type", kGeneralPosition},
            {"rit_id", placement}};
}

const char* Result(bool success) {
    return success ? "成功" : "失败";
}

}  // namespace

std::string AnalyticsEvent::Text() const {
    // Indent -1 gives a single line. The replace handler swaps invalid UTF-8 bytes for U+FFFD,
    // where the default handler would throw out of a mere report.
    return params.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

AnalyticsEvent AnalyticsEvents::Login() {
    return Make("pelago_game_login", {{"logintype", "Android登录"}});
}

AnalyticsEvent AnalyticsEvents::Logout(int64_t onlineSeconds) {
    return Make("pelago_game_logout", {{"onlinetime", onlineSeconds}});
}

AnalyticsEvent AnalyticsEvents::GameInit(int initId, const std::string& initName, int initResult) {
    return Make("pelago_game_init", {{"initid", initId}, {"initname", initName}, {"initresult", initResult}});
}

AnalyticsEvent AnalyticsEvents::Guide(int guideId, const std::string& guideDesc) {
    // growth_deepevent is the number 1 here but the string "1" in KuaiShou, so the two must not be
    // merged into one constant.
    return Make("pelago_game_guide",
                {{"guideid", guideId}, {"guidedesc", guideDesc}, {"growth_deepevent", 1}});
}

AnalyticsEvent AnalyticsEvents::ButtonShow(const std::string& placement) {
    return Make("pelago_game_button_show", VideoButton(placement));
}

AnalyticsEvent AnalyticsEvents::ButtonClick(const std::string& placement) {
    return Make("pelago_game_button_click", VideoButton(placement));
}

AnalyticsEvent AnalyticsEvents::JobLinkClick(const std::string& jobName) {
    // Shares its event name with ButtonClick. Here the job name goes into ad_position_type, while
    // ad_position and rit_id are the number 0 instead of placement text.
    return Make(
        "pelago_game_button_click",
        {{"ad_type", "打工限制跳转"}, {"ad_position", 0}, {"ad_position_type", jobName}, {"rit_id", 0}});
}

AnalyticsEvent AnalyticsEvents::Request(const std::string& placement) {
    return Make("pelago_game_request",
                {{"ad_type", kRewardVideo}, {"rit_id", placement}, {"result", "成功"}});
}

AnalyticsEvent AnalyticsEvents::Send(const std::string& placement, bool success) {
    // The code and the result text both follow success: true gives "2000 " with "成功", false gives
    // "1000 " with "失败".
    return Make("pelago_game_send", {{"ad_type", kRewardVideo},
                                     {"rit_id", placement},
                                     {"ad_code", success ? "2000 " : "1000 "},
                                     {"result", Result(success)}});
}

AnalyticsEvent AnalyticsEvents::Show(const std::string& placement, const std::string& sceneId) {
    // New keys assigned to an ordered object are appended, so the scene keys follow the four
    // shared ones.
    ordered_json p = VideoButton(placement);
    p["rit_scene"] = "0";
    p["rit_scene_describe"] = sceneId;
    return Make("pelago_game_show", std::move(p));
}

AnalyticsEvent AnalyticsEvents::ShowEnd(const std::string& placement, bool success) {
    ordered_json p = VideoButton(placement);
    p["result"] = Result(success);
    return Make("pelago_game_show_end", std::move(p));
}

AnalyticsEvent AnalyticsEvents::MiniEnd(const std::string& gameName, const std::string& result) {
    return Make("pelago_game_mini_end", {{"mini_name", gameName}, {"result", result}});
}

AnalyticsEvent AnalyticsEvents::KuaiShou(const std::string& text) {
    return Make("pelago_game_kuaishou", {{"params", text}, {"growth_deepevent", "1"}});
}

AnalyticsEvent AnalyticsEvents::TurnTableShow(const std::string& page) {
    return Make("pelago_game_turntable_show", {{"turntable_type", page}});
}

AnalyticsEvent AnalyticsEvents::TurnTableReward(const std::string& kind, int id) {
    return Make("pelago_game_turntable_reward", {{"turntable_type", kind}, {"reward_type_condition", id}});
}

AnalyticsEvent AnalyticsEvents::HideReward(const std::string& name) {
    return Make("pelago_game_hide_reward", {{"hide_name", name}});
}
