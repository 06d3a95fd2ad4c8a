#pragma once
// Enum values by name. An enum joins in by giving EnumNames its name table:
//
//   template <> struct EnumNames<ViewType> {
//       static std::span<const EnumEntry<ViewType>> Entries();
//   };
//
// ToEnum reads an exact name, or a decimal number as the value itself; an unknown name gives
// nothing and logs one line.

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

template <class E>
struct EnumEntry {
    std::string_view name;
    E value;
};

template <class E>
struct EnumNames;

class EnumHelper {
public:
    template <class E>
    static std::optional<E> ToEnum(std::string_view name) {
        for (const auto& e : EnumNames<E>::Entries()) {
            if (e.name == name) return e.value;
        }
        long long n = 0;
        const char* end = name.data() + name.size();
        auto [ptr, ec] = std::from_chars(name.data(), end, n);
        if (!name.empty() && ec == std::errc() && ptr == end) return static_cast<E>(n);
        engine::Log::Error("ToEnum: unknown name \"" + std::string(name) + "\"");
        return std::nullopt;
    }

    // The name of a value; empty when the table has none.
    template <class E>
    static std::string_view ToName(E value) {
        for (const auto& e : EnumNames<E>::Entries()) {
            if (e.value == value) return e.name;
        }
        return {};
    }
};
