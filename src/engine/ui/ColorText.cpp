/*
 * Turns a colour written in a text into a Color: first by name, then as six or eight hex digits.
 * Whatever fits neither gives no value rather than a default colour.
 */
#include "engine/ui/ColorText.h"

#include <array>
#include <utility>

namespace engine {
namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, Color>, 12> kNames{{
        {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
    }};
    // Names must match exactly, lower case included, and are compared before a leading '#' is
    // removed.
    for (const auto& [name, c] : kNames)
        if (text == name) return c;
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t k = 0; k < text.size() / 2; ++k) {
        int hi = Hex(text[2 * k]), lo = Hex(text[2 * k + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Two digits make one channel: "80" gives 8 * 16 + 0 = 128.
        bytes[k] = hi * 16 + lo;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace engine
