#pragma once
// The checked reader of the save record. Every member is read with its kind and, for numbers, its
// range checked: a whole-number field takes only a whole number that fits it (1e300 or 4294967301
// in an int field is refused, never converted), a float field only a finite number it can hold.
// A member that is missing, null, of the wrong kind or out of range is taken from the next copy of
// the record that holds it readable (the copies are given newest first), and only otherwise keeps
// the new-record value (a line and the player told only when some copy held it damaged). Sub-records are read member by member the same way; a list is one unit (a
// bad element takes the whole list from an older copy). Each member not read from the first copy
// is one line of the report, by its key path ("record.house.RoomList").

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/save/SaveJson.h"

namespace save_read {

// A copy of the record (or of one of its sub-records) and where it came from.
struct Source {
    std::string name;
    const nlohmann::json* object = nullptr;  // null when the copy has no such sub-record
};

struct Report {
    std::vector<std::string> lines;
    bool damaged = false;   // a member was null, of the wrong kind or out of range, or one copy lacked it
    bool restored = false;  // at least one member came from an older copy

    void Taken(const std::string& path, const std::string& why, const std::string& from) {
        lines.push_back(path + ": " + why + "; taken from " + from);
        damaged = restored = true;
    }
    // A member that no copy holds is no damage (an older save never had it) and needs no line.
    void Defaulted(const std::string& path, const std::string& why) {
        if (why == "missing") return;
        lines.push_back(path + ": " + why + "; the new-record value is kept");
        damaged = true;
    }
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// A short form of a stored value, for the report.
inline std::string Shown(const nlohmann::json& j) {
    if (j.is_null()) return "null";
    if (j.is_object()) return "an object";
    if (j.is_array()) return "a list";
    std::string s = j.dump();
    return s.size() > 40 ? s.substr(0, 40) + "..." : s;
}

// [lo, hi) of the whole numbers that T holds, as doubles (both exact powers of two).
template <class T>
constexpr double WholeLow() {
    return std::is_signed_v<T> ? -std::ldexp(1.0, std::numeric_limits<T>::digits) : 0.0;
}
template <class T>
constexpr double WholeHigh() {
    return std::ldexp(1.0, std::numeric_limits<T>::digits);
}

template <class T>
bool Number(const nlohmann::json& j, T& v, std::string& why) {
    if (!j.is_number()) {
        why = Shown(j) + " where a number belongs";
        return false;
    }
    if constexpr (std::is_integral_v<T>) {
        using L = std::numeric_limits<T>;
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(L::max())) {
                v = static_cast<T>(u);
                return true;
            }
        } else if (j.is_number_integer()) {
            auto s = j.get<std::int64_t>();
            if (s >= static_cast<std::int64_t>(L::min()) && (s < 0 || static_cast<std::uint64_t>(s) <=
                                                                           static_cast<std::uint64_t>(L::max()))) {
                v = static_cast<T>(s);
                return true;
            }
        } else {
            double d = j.get<double>();
            if (std::isfinite(d) && d == std::trunc(d) && d >= WholeLow<T>() && d < WholeHigh<T>()) {
                v = static_cast<T>(d);
                return true;
            }
        }
        why = Shown(j) + " does not fit a whole-number field";
        return false;
    } else {
        double d = j.get<double>();
        if (std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max())) {
            v = static_cast<T>(d);
            return true;
        }
        why = Shown(j) + " does not fit a number field";
        return false;
    }
}

template <class T>
bool Value(const nlohmann::json& j, T& v, std::string& why);

template <SaveRecord T>
bool RecordValue(const nlohmann::json& j, T& v, std::string& why) {
    if (!j.is_object()) {
        why = Shown(j) + " where an object belongs";
        return false;
    }
    T r = v;
    bool ok = true;
    T::Fields(r, [&](const char* name, auto& f) {
        using F = std::remove_cvref_t<decltype(f)>;
        if (!ok) return;
        auto it = j.find(name);
        if (it == j.end()) return;  // an older record without it: the new-record value
        if (it->is_null() && !IsOptional<F>::value) {
            ok = false;
            why = std::string(name) + " is null";
            return;
        }
        std::string w;
        if (!Value(*it, f, w)) {
            ok = false;
            why = std::string(name) + ": " + w;
        }
    });
    if (ok) v = std::move(r);
    return ok;
}

// Reads `j` into `v` when its kind and range fit; otherwise `v` is unchanged and `why` says why.
template <class T>
bool Value(const nlohmann::json& j, T& v, std::string& why) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) {
            why = Shown(j) + " where true or false belongs";
            return false;
        }
        v = j.get<bool>();
        return true;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Number(j, v, why);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) {
            why = Shown(j) + " where a text belongs";
            return false;
        }
        v = j.get<std::string>();
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            v.reset();
            return true;
        }
        typename T::value_type inner = v.value_or(typename T::value_type{});
        if (!Value(j, inner, why)) return false;
        v = std::move(inner);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) {
            why = Shown(j) + " where a list belongs";
            return false;
        }
        T out;
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type e{};
            std::string w;
            if (!Value(j[i], e, w)) {
                why = "entry " + std::to_string(i) + ": " + w;
                return false;
            }
            out.push_back(std::move(e));
        }
        v = std::move(out);
        return true;
    } else {
        static_assert(SaveRecord<T>, "a save field of a kind the reader does not know");
        return RecordValue(j, v, why);
    }
}

inline const nlohmann::json* Find(const nlohmann::json* object, const char* name) {
    if (!object || !object->is_object()) return nullptr;
    auto it = object->find(name);
    return it == object->end() ? nullptr : &*it;
}

template <SaveRecord T>
void Record(const std::vector<Source>& from, T& record, const std::string& path, Report& report);

// Member `name` of the copies (`from[0]` the one loading) into `field`.
template <class T>
void Member(const std::vector<Source>& from, const char* name, T& field, const std::string& path, Report& report) {
    const nlohmann::json* here = Find(from[0].object, name);
    std::string why = "missing";
    if (here) {
        if constexpr (SaveRecord<T>) {
            if (here->is_object()) {
                std::vector<Source> sub;
                for (const Source& s : from) {
                    const nlohmann::json* m = Find(s.object, name);
                    sub.push_back({s.name, m && m->is_object() ? m : nullptr});
                }
                Record(sub, field, path, report);
                return;
            }
        }
        if (here->is_null() && !IsOptional<T>::value) {
            why = "null";
        } else {
            T v = field;
            if (Value(*here, v, why)) {
                field = std::move(v);
                return;
            }
        }
    }
    for (size_t i = 1; i < from.size(); ++i) {
        const nlohmann::json* older = Find(from[i].object, name);
        if (!older || (older->is_null() && !IsOptional<T>::value)) continue;
        T v = field;
        std::string w;
        if (Value(*older, v, w)) {
            field = std::move(v);
            report.Taken(path, why, from[i].name);
            return;
        }
    }
    report.Defaulted(path, why);
}

template <SaveRecord T>
void Record(const std::vector<Source>& from, T& record, const std::string& path, Report& report) {
    T::Fields(record, [&](const char* name, auto& f) { Member(from, name, f, path + "." + name, report); });
}

}  // namespace save_read
