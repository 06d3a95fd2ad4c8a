/*
 * Keeps the registered checks in one process-wide list and runs them, in the order they were
 * added, over a loaded record. They share a single SaveCheck, whose counter adds up the mends, and
 * a later check sees what an earlier one changed. A generic walk over the record's own field lists
 * then caps its lists, with no registration needed.
 */
#include "core/save/SaveCheck.h"

#include <charconv>
#include <cstdio>
#include <utility>

#include "core/save/UserData.h"
#include "engine/core/Log.h"

namespace {

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Every list of the record, at any depth, no longer than SaveCheck::kMaxList.
template <class T>
void CapLists(SaveCheck& c, const std::string& key, T& v) {
    if constexpr (IsOptional<T>::value) {
        if (v) CapLists(c, key, *v);
    } else if constexpr (IsList<T>::value) {
        // Cut before the descent, so the loop below visits at most kMaxList entries.
        c.AtMost(key, v, SaveCheck::kMaxList);
        if constexpr (SaveRecord<typename T::value_type>) {
            for (size_t i = 0; i < v.size(); ++i) CapLists(c, key + "[" + std::to_string(i) + "]", v[i]);
        }
    } else if constexpr (SaveRecord<T>) {
        T::Fields(v, [&](const char* name, auto& f) { CapLists(c, key.empty() ? name : key + "." + name, f); });
    }
}

std::vector<std::pair<std::string, SaveCheck::Check>>& Checks() {
    // Built on first use, so Add also works while other source files are still initializing their
    // statics.
    static std::vector<std::pair<std::string, SaveCheck::Check>> checks;
    return checks;
}

}  // namespace

void SaveCheck::Add(const std::string& owner, Check check) {
    Checks().emplace_back(owner, std::move(check));
}

int SaveCheck::RunAll(UserData& record) {
    SaveCheck c;
    for (const auto& [owner, check] : Checks()) check(record, c);
    CapLists(c, "", record);
    if (c.mends_) engine::Log::Warning("SaveCheck: " + std::to_string(c.mends_) + " stored values were out of range and mended");
    return c.mends_;
}

void SaveCheck::Reset() {
    Checks().clear();
}

void SaveCheck::Stamp(const std::string& key, std::string& v, const std::string& fallback) {
    if (v.empty()) return;
    double seconds = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), seconds);
    // The whole text must be consumed: "946684800x" parses but stops one character short, so it is
    // mended. "nan" fails both comparisons. Unlike the numeric overload, "0" is out of range here.
    bool ok = r.ec == std::errc() && r.ptr == v.data() + v.size() && seconds >= kFirstStamp && seconds <= kLastStamp;
    if (ok) return;
    Log(key, "\"" + v + "\"", "\"" + fallback + "\"");
    v = fallback;
}

void SaveCheck::Log(const std::string& key, const std::string& was, const std::string& now) {
    ++mends_;
    engine::Log::Warning("SaveCheck: record." + key + " was " + was + "; now " + now);
}
