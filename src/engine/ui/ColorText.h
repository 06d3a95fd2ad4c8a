#pragma once
// Colours as UI texts write them: "#RRGGBB", "#RRGGBBAA" or a few names; and 8-bit channel values.

#include <cstdint>
#include <optional>
#include <string_view>

#if __has_include("engine/core/Math.h")
#include "engine/core/Math.h"
#elif __has_include("engine/render/Color.h")
#include "engine/render/Color.h"
#else
namespace engine {
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};
}  // namespace engine
#endif

namespace engine {

inline uint8_t ColorByte(float v) { return static_cast<uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f); }
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
