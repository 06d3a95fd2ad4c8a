#pragma once
// RGBA colour with float channels 0..1, as UI graphics use it.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    uint8_t R8() const { return Byte(r); }
    uint8_t G8() const { return Byte(g); }
    uint8_t B8() const { return Byte(b); }
    uint8_t A8() const { return Byte(a); }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

    // "#RRGGBB", "#RRGGBBAA" (the '#' optional) or a few names ("red", "white", ...).
    static std::optional<Color> Parse(std::string_view text);

private:
    static uint8_t Byte(float v) { return static_cast<uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f); }
};

}  // namespace engine
