#pragma once
// Colours: `Color` with float channels 0..1 (what game and UI code use), `Color32` with bytes
// (what pixels are made of).

#include <algorithm>
#include <cstdint>

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

    // Luminance weights used for the gray (desaturated) drawing.
    float Luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    Color Grayscale() const {
        float l = Luma();
        return {l, l, l, a};
    }
    Color32 ToBytes() const {
        auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
};

}  // namespace engine
