#pragma once
// JSON form of the save record and its sub-records. A record lists its fields once, in a static
// Fields(self, visit) that calls visit("name", field) for every field in stored order; the member
// names are the save keys. Reading checks every member's kind and range (SaveRead.h); unknown
// members are ignored. An optional field is written as null when absent. The stored text itself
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

namespace save_json {

struct NoOp {
    template <class T>
    void operator()(const char*, T&) const {}
};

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
