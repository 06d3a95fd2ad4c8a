#include "core/save/UserData.h"

#include "core/save/SaveJsonWriter.h"
#include "core/time/TimeHelper.h"

UserData::UserData() : markDay(TimeHelper::GetNowDay()) {}

std::string UserData::ToJson() const {
    return save_json::WriteText(*this);
}

std::optional<UserData> UserData::FromJson(const std::string& text) {
    if (text.empty()) return std::nullopt;
    auto j = engine::json::Parse(text);
    if (!j || !j->is_object()) return std::nullopt;
    UserData record;
    from_json(*j, record);
    return record;
}
