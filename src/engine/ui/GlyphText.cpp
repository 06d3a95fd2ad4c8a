/*
 * Builds a numeric string from separately cached one-character blocks: Applies decides whether the
 * string qualifies, Glyph derives the settings of each character, and Layout sets the blocks side
 * by side.
 */
#include "engine/ui/GlyphText.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine::GlyphText {
namespace {

constexpr std::string_view kGlyphSet = "0123456789:./-+% ";

}  // namespace

bool Applies(const TextSettings& s) {
    if (s.text.empty() || s.maxVisibleCharacters >= 0) return false;
    return std::all_of(s.text.begin(), s.text.end(), [](char c) { return kGlyphSet.find(c) != std::string_view::npos; });
}

TextSettings Glyph(const TextSettings& s, char c) {
    TextSettings one = s;
    one.wrapWidth = 0;
    one.align = HAlign::Left;
    one.text.assign(1, c);
    return one;
}

GlyphRun Layout(const TextSettings& s) {
    GlyphRun run;
    float x = 0;
    for (char c : s.text) {
        auto block = TextCache::Get(Glyph(s, c));
        // Only the placed position is rounded while x keeps its fraction: widths of 7.4 put glyphs
        // at 0, 7 and 15, so rounding errors don't add up.
        run.glyphs.push_back({block, std::round(x)});
        x += block->layout->width;
        run.height = std::max(run.height, static_cast<float>(block->height));
    }
    run.width = std::ceil(x);
    return run;
}

}  // namespace engine::GlyphText
