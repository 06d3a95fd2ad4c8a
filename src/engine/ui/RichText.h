#pragma once
// The rich-text subset of UI texts: <color=#RRGGBB[AA]> (or a colour name), <size=N>, <b>, their
// closing tags, and <sprite="sheet" name="c"> / <sprite=N> for per-character sprites (digit sheets).
// Anything that is not one of these tags stays literal text, as does every tag when rich text is off.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ColorText.h"

namespace engine {

struct RichRun {
    std::string text;            // UTF-8; empty for a sprite
    std::optional<Color> color;  // none: the text's own colour
    std::optional<int> size;     // none: the text's own font size
    bool bold = false;
    bool sprite = false;  // one sprite glyph: sheet + name
    std::string spriteSheet;
    std::string spriteName;
};

class RichText {
public:
    // Splits `text` into runs of one style each. Adjacent text of the same style is merged.
    static std::vector<RichRun> Parse(std::string_view text, bool rich = true);
    // The visible characters only (tags removed, sprites dropped).
    static std::string StripTags(std::string_view text);
};

}  // namespace engine
