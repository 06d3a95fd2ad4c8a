#pragma once
// Field-by-field JSON mapping for plain records on nlohmann-json. Reading is forgiving so old or
// hand-edited saves still load: a missing member keeps the field's default, null counts as missing,
// unknown members are ignored, and a member of the wrong type keeps the default and logs one line.
//
//   void from_json(const nlohmann::json& j, Record& r) { engine::json::Read(j, "name", r.name); }
//   void to_json(nlohmann::json& j, const Record& r) { engine::json::Write(j, "name", r.name); }

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

void LogTypeError(std::string_view name, const std::exception& e);

// Reads member `name` of `j` into `field`. Returns true when the member was there and was read.
template <class T>
bool Read(const nlohmann::json& j, const char* name, T& field) {
    if (!j.is_object()) return false;
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return false;
    try {
        T value = field;  // a partly read value must not replace the default
        it->get_to(value);
        field = std::move(value);
        return true;
    } catch (const nlohmann::json::exception& e) {
        LogTypeError(name, e);
        return false;
    }
}

template <class T>
void Write(nlohmann::json& j, const char* name, const T& field) {
    j[name] = field;
}

// Parses text; logs and returns nothing when it is not JSON (never throws).
std::optional<nlohmann::json> Parse(std::string_view text);

// Serialises compactly; invalid UTF-8 in strings is replaced rather than thrown.
std::string Dump(const nlohmann::json& j);

}  // namespace engine::json
