#pragma once
// JSON form of the save record and its sub-records. A record lists its fields once, in a static
// Fields(self, visit) that calls visit("name", field) for every field in stored order; the member
// names are the save keys. Reading is forgiving (engine/storage/Json.h): a missing or null member
// keeps the field's default, unknown members are ignored, a member of the wrong type keeps the
// default and logs. An optional field is written as null when absent. The stored text itself
// is written by SaveJsonWriter.h, members in field order.
//
//   struct ItemInfo {
//       int Id = 0;
//       int Num = 0;
//       template <class Self, class Visit> static void Fields(Self& r, Visit&& v) {
//           v("Id", r.Id);
//           v("Num", r.Num);
//       }
//   };

#include <nlohmann/json.hpp>

#include <optional>
#include <type_traits>

#include "engine/storage/Json.h"

namespace save_json {

struct NoOp {
    template <class T>
    void operator()(const char*, T&) const {}
};

template <class T>
void ReadField(const nlohmann::json& j, const char* name, T& field) {
    engine::json::Read(j, name, field);
}

template <class T>
void ReadField(const nlohmann::json& j, const char* name, std::optional<T>& field) {
    if (!j.is_object()) return;
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) {
        field.reset();
        return;
    }
    T value = field.value_or(T{});
    if (engine::json::Read(j, name, value)) field = std::move(value);
}

template <class Json, class T>
void WriteField(Json& j, const char* name, const T& field) {
    j[name] = field;
}

template <class Json, class T>
void WriteField(Json& j, const char* name, const std::optional<T>& field) {
    if (field) {
        j[name] = *field;
    } else {
        j[name] = nullptr;
    }
}

}  // namespace save_json

template <class T>
concept SaveRecord = requires(T& r) {
    T::Fields(r, save_json::NoOp{});
};

// Written to nlohmann::json or, to keep the members in field order, nlohmann::ordered_json.
template <class Json, SaveRecord T>
requires std::is_same_v<Json, nlohmann::json> || std::is_same_v<Json, nlohmann::ordered_json>
void to_json(Json& j, const T& r) {
    j = Json::object();
    T::Fields(r, [&j](const char* name, const auto& field) { save_json::WriteField(j, name, field); });
}

template <SaveRecord T>
void from_json(const nlohmann::json& j, T& r) {
    T::Fields(r, [&j](const char* name, auto& field) { save_json::ReadField(j, name, field); });
}
