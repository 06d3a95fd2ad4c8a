#pragma once
// The range checks of the save record at load. Each feature adds, from its registration file, the
// check of the records it owns (the bounds come from its tables); the load step runs them all on
// the record it loaded, before any model's Init reads it. A check mends what is out of range (a
// count below 0, an id the tables do not know, an id listed twice, a list longer than the tables
// allow, an enum value out of range, a time outside the clock's years, a duration longer than its
// table allows) and every mend is one log line naming the key and the two values.
//
//   SaveCheck::Add("ItemProxy", [](UserData& u, SaveCheck& c) {
//       c.Each("itemList", u.itemList, [&](ItemInfo& i, const std::string& key) {
//           c.AtLeast(key + ".Num", i.Num, 0);
//       });
//   });

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdio>
#include <type_traits>
#include <string>
#include <vector>

struct UserData;

class SaveCheck {
public:
    using Check = std::function<void(UserData& record, SaveCheck& check)>;

    // The years a stored clock stamp may fall in: the clock's (TimeHelper) years, in seconds.
    static constexpr double kFirstStamp = 946684800;   // 2000-01-01
    static constexpr double kLastStamp = 4102444800;   // 2100-01-01

    // No list of the record is longer: none of the tables has as many rows, so no list that holds
    // ids, days or steps of them can need more (a longer one is cut, logged).
    static constexpr size_t kMaxList = 10000;

    static void Add(const std::string& owner, Check check);
    // Runs every check on `record`, then cuts every list to kMaxList; returns the number of mends
    // (each logged).
    static int RunAll(UserData& record);
    static void Reset();  // no checks

    // `v` at least `lo`.
    template <class T>
    void AtLeast(const std::string& key, T& v, T lo) {
        if (v < lo) Mend(key, v, lo);
    }
    // `v` within [lo, hi].
    template <class T>
    void Within(const std::string& key, T& v, T lo, T hi) {
        if (v < lo) Mend(key, v, lo);
        if (v > hi) Mend(key, v, hi);
    }
    // An enum stored as a number: one of [lo, hi], else `fallback`.
    void Enum(const std::string& key, int& v, int lo, int hi, int fallback) {
        if (v < lo || v > hi) Mend(key, v, fallback);
    }
    // A clock stamp in seconds: 0 (none) or within the clock's years; else `fallback`.
    template <class T>
    void Stamp(const std::string& key, T& v, T fallback) {
        if (v != 0 && (v < kFirstStamp || v > kLastStamp)) Mend(key, v, fallback);
    }
    // A clock stamp stored as decimal text: empty (none) or a number within the clock's years;
    // else `fallback`.
    void Stamp(const std::string& key, std::string& v, const std::string& fallback);
    // An id that must be known (`known(id)`), else `fallback`.
    void Known(const std::string& key, int& id, const std::function<bool(int)>& known, int fallback) {
        if (!known(id)) Mend(key, id, fallback);
    }

    // Visits each entry of `list` with its key ("itemList[3]").
    template <class E, class F>
    void Each(const std::string& key, std::vector<E>& list, F&& visit) {
        for (size_t i = 0; i < list.size(); ++i) visit(list[i], key + "[" + std::to_string(i) + "]");
    }
    // Drops the entries whose id (`id(entry)`) is not known, each logged.
    template <class E, class Id>
    void KnownIds(const std::string& key, std::vector<E>& list, Id&& id, const std::function<bool(int)>& known) {
        Drop(key, list, [&](const E& e) { return !known(id(e)); }, "an id the tables do not know");
    }
    // One entry per id: a later entry of an id already listed is folded into the first by
    // `merge(first, later)` (so nothing it held is lost) and dropped, each logged.
    template <class E, class Id, class Merge>
    void UniqueIds(const std::string& key, std::vector<E>& list, Id&& id, Merge&& merge) {
        std::vector<E> kept;
        for (size_t i = 0; i < list.size(); ++i) {
            auto same = std::find_if(kept.begin(), kept.end(), [&](const E& k) { return id(k) == id(list[i]); });
            if (same == kept.end()) {
                kept.push_back(std::move(list[i]));
                continue;
            }
            merge(*same, list[i]);
            Log(key + "[" + std::to_string(i) + "]", "id " + std::to_string(id(list[i])) + " listed again",
                "folded into its first entry");
        }
        list = std::move(kept);
    }
    // A list no longer than `max` entries (the tables' count of what it can hold).
    template <class E>
    void AtMost(const std::string& key, std::vector<E>& list, size_t max) {
        if (list.size() <= max) return;
        Log(key, std::to_string(list.size()) + " entries", "the first " + std::to_string(max) + " kept");
        list.resize(max);
    }
    // Drops the entries `bad(entry)` is true for, each logged with `why`.
    template <class E, class Bad>
    void Drop(const std::string& key, std::vector<E>& list, Bad&& bad, const std::string& why) {
        std::vector<E> kept;
        size_t dropped = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (!bad(list[i])) {
                kept.push_back(std::move(list[i]));
            } else if (++dropped <= kListedDrops) {
                Log(key + "[" + std::to_string(i) + "]", why, "dropped");
            }
        }
        if (dropped > kListedDrops) Log(key, std::to_string(dropped) + " entries with " + why, "dropped");
        list = std::move(kept);  // every entry kept was moved there
    }

    // An entry of the tables that the stored list lacked, added back.
    void Added(const std::string& key, int id) { Log(key, "without id " + std::to_string(id), "it is added"); }

    int Mends() const { return mends_; }

private:
    static constexpr size_t kListedDrops = 20;  // one line each; past them a count
    template <class T>
    void Mend(const std::string& key, T& v, T to) {
        Log(key, Number(v), Number(to));
        v = to;
    }
    template <class T>
    static std::string Number(T v) {
        if constexpr (std::is_floating_point_v<T>) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.17g", static_cast<double>(v));
            return buf;
        } else {
            return std::to_string(v);
        }
    }
    void Log(const std::string& key, const std::string& was, const std::string& now);

    int mends_ = 0;
};
