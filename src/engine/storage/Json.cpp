/*
 * Holds the non-template half of the JSON helpers, where parse failures and type errors become log
 * lines.
 */
#include "engine/storage/Json.h"

#include "engine/core/Log.h"

namespace engine::json {

void LogTypeError(std::string_view name, const std::exception& e) {
    Log::Error("json: member \"" + std::string(name) + "\" kept its default: " + e.what());
}

std::optional<nlohmann::json> Parse(std::string_view text) {
    // With exceptions off, bad text yields a discarded value, which must be tested before use.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        Log::Error("json: cannot parse text of " + std::to_string(text.size()) + " bytes");
        return std::nullopt;
    }
    return j;
}

std::string Dump(const nlohmann::json& j) {
    // An indent of -1 puts everything on one line.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine::json
