/*
 * Delivers finished events to the log, to a JSON lines file, or to both, each switched separately.
 * Configure decides on the file once, and Send consults that decision for every event. An empty
 * path stands for "file off", so no separate flag exists; until Configure turns the file on, Send
 * can only log.
 */
#include "core/platform/AnalyticsSink.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/platform/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/time/DeviceClock.h"

namespace {

std::filesystem::path& FileSlot() {
    static std::filesystem::path file;
    return file;
}

bool& FailedSlot() {
    static bool failed = false;
    return failed;
}

}  // namespace

void AnalyticsSink::Configure(const nlohmann::json& settings, const std::filesystem::path& dataDir) {
    // Cleared first, so each early return below leaves the file off even if an earlier call had
    // turned it on.
    FileSlot().clear();
    FailedSlot() = false;
    if (!settings.is_object()) return;
    auto a = settings.find("analytics");
    if (a == settings.end() || !a->is_object()) return;
    auto on = a->find("jsonLinesFile");
    // Only a JSON true counts; 1 or "true" leaves the file off.
    if (on != a->end() && on->is_boolean() && on->get<bool>()) FileSlot() = dataDir / kFileName;
}

const std::filesystem::path& AnalyticsSink::File() {
    return FileSlot();
}

void AnalyticsSink::Send(const AnalyticsEvent& event) {
    if (GameConfig::instance.Debug) engine::Log::Info("analytics " + event.name + " " + event.Text());
    if (FileSlot().empty()) return;
    nlohmann::ordered_json line = {{"time", engine::DeviceClock::Current().NowUtcSeconds()},
                                   {"event", event.name},
                                   {"params", event.params}};
    // Opened and closed per event, so no handle stays open between events. Binary mode keeps the
    // line end a single '\n' on Windows too.
    std::ofstream out(FileSlot(), std::ios::app | std::ios::binary);
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Later events still try to write; only the message is held back, until Configure or Reset
    // clears the flag.
    if (!out && !FailedSlot()) {
        FailedSlot() = true;  // one line, not one per event
        engine::Log::Error("analytics: cannot write " + FileSlot().string());
    }
}

void AnalyticsSink::Reset() {
    FileSlot().clear();
    FailedSlot() = false;
}
