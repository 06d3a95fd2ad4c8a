#pragma once
// A UI text: UTF-8 string (rich-text subset when `richText`), font size, bold, colour, alignment in
// its rect, line spacing, wrapping (or horizontal overflow) and vertical truncation (whole lines) or
// overflow. Drawn from the rendered-string cache as one block; sprite runs draw from their sheet.
// A line of digits and separators (countdowns, counters) draws glyph by glyph (GlyphText).
// An Outline component on the same node draws the text's outline under it.

#include <functional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct GlyphRun;

class Text : public Graphic {
public:
    HM_CLONEABLE(Text)
    Text() { SetRaycastTarget(false); }

    const std::string& text() const { return text_; }
    void SetText(std::string t) { Change(text_, std::move(t)); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { Change(fontSize_, s < 1 ? 1 : s); }
    bool bold() const { return bold_; }
    void SetBold(bool on) { Change(bold_, on); }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { Change(lineSpacing_, s); }
    // Extra space after each character (the letter-spacing effect), in pixels.
    float characterSpacing() const { return spacing_; }
    void SetCharacterSpacing(float px) { Change(spacing_, px); }
    // How many characters show (a typing effect); -1 all. Tags do not count.
    int maxVisibleCharacters() const { return maxVisible_; }
    void SetMaxVisibleCharacters(int n) { maxVisible_ = n < 0 ? -1 : n; }
    bool richText() const { return richText_; }
    void SetRichText(bool on) { Change(richText_, on); }
    HorizontalWrapMode horizontalOverflow() const { return hWrap_; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { Change(hWrap_, m); }
    VerticalWrapMode verticalOverflow() const { return vWrap_; }
    void SetVerticalOverflow(VerticalWrapMode m) { Change(vWrap_, m); }

    // Layout sizes: the widest line unwrapped, and the height at the rect's width. The setters that
    // change them mark the layout dirty.
    float preferredWidth() const override;
    float preferredHeight() const override;
    int lineCount() const;
    TextSettings Settings() const;  // what the text draws with (wrap width from the rect)
    // Whether every block this text draws from is rendered already; with `render` the missing ones
    // are rendered now (TextWarmUp renders a window's texts before it shows).
    bool Warm(bool render) const;

    std::optional<std::string> TextContent() const override { return text_; }

    // Where <sprite="sheet" name="c"> finds its image; by default
    // "Assets/AddressableAsset/SpriteText/<sheet>/<name>.png".
    using SpriteResolver = std::function<std::string(const std::string& sheet, const std::string& name)>;
    static void SetSpriteResolver(SpriteResolver r);
    static void ResetSpriteResolver();

protected:
    void OnDraw(UiDrawContext& ctx) override;

private:
    bool BakesColors() const;
    Rect Placed(const Rect& r, float w, float h) const;  // a w x h block in rect r by the alignment
    void DrawGlyphs(UiDrawContext& ctx, const GlyphRun& run, Color tint) const;
    std::string text_;
    int fontSize_ = 24;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    float spacing_ = 0;
    int maxVisible_ = -1;
    bool richText_ = true;
    HorizontalWrapMode hWrap_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vWrap_ = VerticalWrapMode::Truncate;
};

// The outline effect of a text: the text drawn in `effectColor` at four offsets of `effectDistance`.
class Outline : public Component {
public:
    HM_CLONEABLE(Outline)
    Color effectColor() const { return color_; }
    void SetEffectColor(Color c) { color_ = c; }
    Vec2 effectDistance() const { return distance_; }
    void SetEffectDistance(Vec2 d) { distance_ = d; }

private:
    Color color_{0, 0, 0, 0.5f};
    Vec2 distance_{1, -1};
};

}  // namespace engine
