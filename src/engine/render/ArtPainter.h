#pragma once
// Paints an art recipe into RGBA pixels: the background shape (shadow, outline, fill or gradient),
// the glyphs scaled, turned and tinted, then the badge. Glyph and badge pictures come from a
// GlyphSource, so the painting itself is plain pixel work that runs on any thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/ArtMap.h"

namespace engine {

// An RGBA picture, straight alpha, rows top to bottom.
struct ArtImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    bool empty() const { return width <= 0 || height <= 0; }
};

class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // The emoji text in colour (empty when the font lacks it).
    virtual ArtImage Emoji(const std::string& text) = 0;
    // Plain text (digits, letters) in `color` with a dark outline, about `pixels` tall.
    virtual ArtImage Label(const std::string& text, int pixels, Color color) = 0;
};

class ArtPainter {
public:
    static ArtImage Paint(const ArtRecipe& recipe, GlyphSource& glyphs);
};

}  // namespace engine
