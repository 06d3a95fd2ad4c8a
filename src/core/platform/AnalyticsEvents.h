#pragma once
// The analytics events the game sends: each one a name and a JSON object with fixed keys in a fixed
// order. Values are written by a JSON writer, so quotes, backslashes and control characters in
// names and texts are escaped. Fixed values ending in a blank keep the blank ("通用 ", "2000 ").

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

struct AnalyticsEvent {
    std::string name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    std::string Text() const;  // the JSON text of params, UTF-8 kept as is
};

class AnalyticsEvents {
public:
    static AnalyticsEvent Login();                        // pelago_game_login
    static AnalyticsEvent Logout(int64_t onlineSeconds);  // pelago_game_logout
    static AnalyticsEvent GameInit(int initId, const std::string& initName, int initResult);
    static AnalyticsEvent Guide(int guideId, const std::string& guideDesc);
    static AnalyticsEvent ButtonShow(const std::string& placement);
    static AnalyticsEvent ButtonClick(const std::string& placement);
    static AnalyticsEvent JobLinkClick(const std::string& jobName);  // the job card's condition link
    static AnalyticsEvent Request(const std::string& placement);
    static AnalyticsEvent Send(const std::string& placement, bool success);
    static AnalyticsEvent Show(const std::string& placement, const std::string& sceneId);
    static AnalyticsEvent ShowEnd(const std::string& placement, bool success);
    static AnalyticsEvent MiniEnd(const std::string& gameName, const std::string& result);
    static AnalyticsEvent KuaiShou(const std::string& text);
    static AnalyticsEvent TurnTableShow(const std::string& page);
    static AnalyticsEvent TurnTableReward(const std::string& kind, int id);
    static AnalyticsEvent HideReward(const std::string& name);
};
