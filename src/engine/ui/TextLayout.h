#pragma once
// Lays out a (rich) UI string: runs of one style, broken into lines by LineBreaker, each run placed
// at a pixel position inside the text block. The block is as wide as its widest line; lines are
// aligned inside it. Results are cached by their settings, so measuring a text every frame is cheap.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ColorText.h"

namespace engine {

enum class HAlign { Left, Center, Right };

struct TextSettings {
    std::string text;
    int fontSize = 24;
    bool bold = false;
    Color color = Color::White();
    bool rich = true;
    float wrapWidth = 0;    // <= 0: no wrapping
    float lineSpacing = 1;  // multiplier of the line height
    HAlign align = HAlign::Left;
    float letterSpacing = 0;  // extra pixels after every character
    // Characters shown, counted over the visible text (tags excluded); < 0 all. The lines stay
    // where the whole text puts them, so a text typed in does not jump.
    int maxVisibleCharacters = -1;

    bool operator==(const TextSettings&) const = default;
};

struct PlacedRun {
    std::string text;  // UTF-8; empty for a sprite
    Color color;
    int size = 0;
    bool bold = false;
    float x = 0, y = 0;  // top-left of the run's box inside the block
    float width = 0, height = 0;
    bool sprite = false;
    std::string spriteSheet, spriteName;
};

struct TextLayoutResult {
    std::vector<PlacedRun> runs;
    int lineCount = 0;
    float width = 0, height = 0;  // the block
};

class TextLayout {
public:
    static std::shared_ptr<const TextLayoutResult> Layout(const TextSettings& s);
    static std::string KeyOf(const TextSettings& s);      // equal keys lay out and draw alike
    static float PreferredWidth(const TextSettings& s);   // widest line without wrapping
    static float PreferredHeight(const TextSettings& s);  // block height at s.wrapWidth
    static void Reset();
};

}  // namespace engine
