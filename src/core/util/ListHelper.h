#pragma once
// Maps kept as two parallel lists (keys and values) so that the save record stays plain JSON.
// valueList[i] is the value of keyList[i]; a key is found by its first occurrence. When the two
// lists differ in length the operations log it and never read or write past the shorter list.

#include <algorithm>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"

class ListHelper {
public:
    // Replaces the value of the key's first occurrence, or appends key and value.
    template <class K, class T>
    static void SetListLikeDictionary(std::vector<K>& keyList, std::vector<T>& valueList,
                                      const std::type_identity_t<K>& key, std::type_identity_t<T> value) {
        size_t i = IndexOf(keyList, key);
        if (i == keyList.size()) {
            keyList.push_back(key);
            valueList.push_back(std::move(value));
        } else if (i < valueList.size()) {
            valueList[i] = std::move(value);
        }
        CheckLengths(keyList, valueList, " SetListLikeDictionary: 数据错误");
    }

    // The value of the key's first occurrence; the value type's default when absent.
    template <class K, class T>
    static T GetListValueLikeDictionary(const std::vector<K>& keyList, const std::vector<T>& valueList,
                                        const std::type_identity_t<K>& key) {
        size_t i = IndexOf(keyList, key);
        if (i < keyList.size() && i < valueList.size()) return valueList[i];
        CheckLengths(keyList, valueList, " GetListValueLikeDictionary: 数据错误");
        return T{};
    }

    // Removes the key's first occurrence and its value.
    template <class K, class T>
    static void RemoveListLikeDictionary(std::vector<K>& keyList, std::vector<T>& valueList,
                                         const std::type_identity_t<K>& key) {
        size_t i = IndexOf(keyList, key);
        if (i < keyList.size()) {
            keyList.erase(keyList.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < valueList.size()) valueList.erase(valueList.begin() + static_cast<std::ptrdiff_t>(i));
        }
        CheckLengths(keyList, valueList, " RemoveListLikeDictionary: 数据错误");
    }

    template <class K, class V>
    static void GetListFromDictionary(const std::map<K, V>& dic, std::vector<K>& keyList,
                                      std::vector<V>& valueList) {
        keyList.clear();
        valueList.clear();
        for (const auto& [k, v] : dic) {
            keyList.push_back(k);
            valueList.push_back(v);
        }
    }

    // A map of the pairs: over the shorter list when the lengths differ (logged), and the first
    // occurrence of a repeated key.
    template <class K, class V>
    static std::map<K, V> GetDictionaryFrom2List(const std::vector<K>& keyList,
                                                 const std::vector<V>& valueList) {
        if (keyList.size() != valueList.size())
            engine::Log::Error("GetDictionaryFrom2List: 数据不齐, 请注意");
        std::map<K, V> dic;
        size_t n = std::min(keyList.size(), valueList.size());
        for (size_t i = 0; i < n; ++i) dic.emplace(keyList[i], valueList[i]);
        return dic;
    }

private:
    template <class K>
    static size_t IndexOf(const std::vector<K>& keyList, const K& key) {
        return static_cast<size_t>(std::find(keyList.begin(), keyList.end(), key) - keyList.begin());
    }
    template <class K, class T>
    static void CheckLengths(const std::vector<K>& keyList, const std::vector<T>& valueList,
                             const char* line) {
        if (keyList.size() != valueList.size()) engine::Log::Error(line);
    }
};
