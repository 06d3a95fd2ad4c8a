#pragma once
// Colours as UI texts write them: "#RRGGBB", "#RRGGBBAA" or a few names; and 8-bit channel values.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/render/Color.h"

namespace engine {

inline uint8_t ColorByte(float v) {
    return static_cast<uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f);
}
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
