/*
 * Converts the save record to and from JSON text; a new record is marked with the current day.
 */
#include "core/UserData.h"

#include "core/TimeHelper.h"

UserData::UserData() : markDay(TimeHelper::GetNowDay()) {}

std::string UserData::ToJson() const {
    nlohmann::ordered_json j = *this;
    // Invalid UTF-8 is replaced, since the default handler would throw and no text would result.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<UserData> UserData::FromJson(const std::string& text) {
    if (text.empty()) return std::nullopt;
    auto j = engine::json::Parse(text);
    if (!j || !j->is_object()) return std::nullopt;
    UserData record;
    from_json(*j, record);
    return record;
}
