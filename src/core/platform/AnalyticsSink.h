#pragma once
// Where analytics events go on the desktop: the log when GameConfig.Debug is set, and, when the
// settings ask for it ("analytics": {"jsonLinesFile": true}), one JSON object per line appended to
// analytics.jsonl in the user data folder.

#include <filesystem>

#include <nlohmann/json_fwd.hpp>

#include "core/platform/AnalyticsEvents.h"

class AnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // Reads the switch from the parsed settings; the file lives in `dataDir`.
    static void Configure(const nlohmann::json& settings, const std::filesystem::path& dataDir);
    static void Send(const AnalyticsEvent& event);
    // The file events are written to; empty while the file is off.
    static const std::filesystem::path& File();
    static void Reset();  // file off, nothing configured
};
