#pragma once
// Writes a save record straight to JSON text, members in field order, without building a document
// first (the save pass runs every 0.1 s while the record is dirty, so it is kept cheap). The text
// reads back with the forgiving reader of SaveJson.h. Numbers use the shortest form that reads back
// to the same value; a number that is not finite is written as null (read back as the default);
// strings are escaped, and bytes that are not valid UTF-8 become U+FFFD.

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/save/SaveJson.h"

namespace save_json {

class Writer {
public:
    std::string out;

    void Value(bool b) { out += b ? "true" : "false"; }
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) void Value(T v) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, r.ptr);
    }
    template <class T>
    requires std::is_floating_point_v<T>
    void Value(T v) {
        if (!std::isfinite(v)) {
            out += "null";
            return;
        }
        char buf[40];
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v));  // floats as doubles
        out.append(buf, r.ptr);
    }
    template <class E>
    requires std::is_enum_v<E>
    void Value(E e) { Value(static_cast<std::underlying_type_t<E>>(e)); }
    void Value(const std::string& s) { String(s); }
    template <class T>
    void Value(const std::optional<T>& v) {
        if (v) {
            Value(*v);
        } else {
            out += "null";
        }
    }
    template <class T>
    void Value(const std::vector<T>& list) {
        out += '[';
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) out += ',';
            Value(static_cast<const T&>(list[i]));
        }
        out += ']';
    }
    void Value(const std::vector<bool>& list) {
        out += '[';
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) out += ',';
            Value(static_cast<bool>(list[i]));
        }
        out += ']';
    }
    template <SaveRecord T>
    void Value(const T& r) {
        out += '{';
        bool first = true;
        T::Fields(r, [this, &first](const char* name, const auto& field) {
            if (!first) out += ',';
            first = false;
            String(name);
            out += ':';
            Value(field);
        });
        out += '}';
    }

    void String(std::string_view s);
};

// The JSON text of a record.
template <SaveRecord T>
std::string WriteText(const T& r) {
    Writer w;
    w.Value(r);
    return std::move(w.out);
}

}  // namespace save_json
