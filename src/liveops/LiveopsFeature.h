#pragma once
// Registration of the live operations feature (see README.md in this folder).

#include <nlohmann/json_fwd.hpp>

class LiveopsFeature {
public:
    static void Register();
    // The feature's settings ("activityUrl", "questionnaireUrl"), read before Register.
    static void Configure(const nlohmann::json& settings);
    static void Reset();
};
