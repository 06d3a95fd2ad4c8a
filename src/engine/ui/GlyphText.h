#pragma once
// Texts of digits and a few separators (countdowns, counters, "12/100") are drawn from one cached
// block per character rather than one block per string, so a clock that changes every second adds
// nothing to the text cache: it holds the lasting strings and about a dozen glyphs per size.

#include <memory>
#include <vector>

#include "engine/ui/TextCache.h"

namespace engine {

struct GlyphRun {
    struct Glyph {
        std::shared_ptr<RenderedText> block;
        float x = 0;  // left edge inside the run, whole pixels
    };
    std::vector<Glyph> glyphs;
    float width = 0, height = 0;  // whole pixels
};

namespace GlyphText {

// One line without tags, every character from the glyph set.
bool Applies(const TextSettings& s);
// What the block of character `c` of `s` is rendered with.
TextSettings Glyph(const TextSettings& s, char c);
// The run for `s`: each character's block (cached) and its place.
GlyphRun Layout(const TextSettings& s);

}  // namespace GlyphText
}  // namespace engine
