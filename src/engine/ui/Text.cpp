/*
 * Draws a string either glyph by glyph or as one cached block, with an optional outline underneath
 * and sprites on top. Settings gathers the fields into the description that measuring, warming and
 * drawing all share. OnDraw tries the glyph path first and falls back to the block, and Placed
 * aligns both in the rect. BakesColors decides whether colour sits in the block or comes from the
 * tint, so the cached block, its tint and its outline must all follow the same answer.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/SpriteAssets.h"
#include "engine/ui/GlyphText.h"
#include "engine/ui/TextCache.h"

namespace engine {
namespace {

std::string DefaultSpriteAddress(const std::string& sheet, const std::string& name) {
    return "Assets/AddressableAsset/SpriteText/" + (sheet.empty() ? std::string("default") : sheet) + "/" +
           name + ".png";
}

Text::SpriteResolver& Resolver() {
    // Shared by all texts and built on first use. OnDraw asks it for each sprite it draws, so a
    // replacement takes effect at the next draw.
    static Text::SpriteResolver r = DefaultSpriteAddress;
    return r;
}

int Column(TextAnchor a) {
    // Relies on TextAnchor listing its rows in threes: MiddleRight is 5, so column 2 and row 1.
    // The column is also cast to HAlign in Settings.
    return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower

const Texture* BlockTexture(const RenderedText& block) {
    return block.texture.get();
}

}  // namespace

void Text::SetSpriteResolver(SpriteResolver r) {
    Resolver() = std::move(r);
}
void Text::ResetSpriteResolver() {
    Resolver() = DefaultSpriteAddress;
}

bool Text::BakesColors() const {
    // A plain search for the tag's start, so an unclosed tag counts as well.
    return richText_ && text_.find("<color") != std::string::npos;
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.text = text_;
    s.fontSize = fontSize_;
    s.bold = bold_;
    // A text in one colour is rendered white and tinted when drawn, so colour tweens and fades
    // reuse one block; colour tags bake their colours (and the text's own) into the block.
    s.color = BakesColors() ? color() : Color::White();
    // Alpha stays out of the block; OnDraw applies it through the tint.
    s.color.a = 1;
    s.rich = richText_;
    s.lineSpacing = lineSpacing_;
    s.letterSpacing = spacing_;
    s.maxVisibleCharacters = maxVisible_;
    s.align = static_cast<HAlign>(Column(alignment_));
    // The width is kept at 1 or more because OnDraw takes a wrap width of 0 or less as no
    // wrapping.
    if (hWrap_ == HorizontalWrapMode::Wrap && rectTransform())
        s.wrapWidth = std::max(1.0f, rectTransform()->rect().width);
    return s;
}

float Text::preferredWidth() const {
    return TextLayout::PreferredWidth(Settings());
}
float Text::preferredHeight() const {
    return TextLayout::PreferredHeight(Settings());
}
int Text::lineCount() const {
    return TextLayout::Layout(Settings())->lineCount;
}

// Tells whether the blocks were ready before the call: with `render` the missing ones are made,
// yet this call still returns false.
bool Text::Warm(bool render) const {
    if (text_.empty()) return true;
    bool ready = true;
    auto need = [&](const TextSettings& t, std::optional<Color> over = {}) {
        if (TextCache::Has(t, over)) return;
        ready = false;
        if (render) TextCache::Get(t, over);
    };
    TextSettings s = Settings();
    if (GlyphText::Applies(s)) {
        for (char c : s.text) need(GlyphText::Glyph(s, c));
        return ready;
    }
    need(s);
    // The white copy is needed only for baked colours; otherwise the outline reuses the main
    // block.
    if (const Outline* o = GetComponent<Outline>(); o && o->enabled() && BakesColors()) need(s, Color::White());
    return ready;
}

void Text::OnDraw(UiDrawContext& ctx) {
    if (text_.empty()) return;
    Color tint = DrawColor(ctx);
    if (tint.a <= 0) return;
    TextSettings s = Settings();
    if (GlyphText::Applies(s)) {
        GlyphRun run = GlyphText::Layout(s);
        // A line too wide for the wrap width falls through to the block path, which can break it.
        if (s.wrapWidth <= 0 || run.width <= s.wrapWidth) {  // one line, as the whole string would be
            DrawGlyphs(ctx, run, tint);
            return;
        }
    }
    auto block = TextCache::Get(s);
    const TextLayoutResult& layout = *block->layout;
    Rect r = rectTransform()->rect();
    float h = static_cast<float>(block->height);
    if (vWrap_ == VerticalWrapMode::Truncate && h > r.height + 0.5f) {
        // Keep whole lines only: the lowest run bottom that still fits.
        float keep = 0;
        for (const PlacedRun& run : layout.runs)
            if (run.y + run.height <= r.height + 0.5f) keep = std::max(keep, run.y + run.height);
        h = std::ceil(keep);
    }
    if (h <= 0) return;
    float w = static_cast<float>(block->width);
    // Uses the height after truncation, so the lines that remain are aligned, not the full block.
    Rect local = Placed(r, w, h);
    // Local y grows upward, so the rect's far y edge is the visual top that sprite offsets are
    // subtracted from.
    float top = local.Bottom();
    Rect src{0, 0, w, h};
    const RectTransform& rt = *rectTransform();
    bool gray = material() == UiMaterial::Gray;
    // A baked block carries its colours: the tint only adds the transition tint and the alpha.
    Color blockTint = BakesColors() ? transitionTint() : tint;
    blockTint.a = tint.a;
    if (const Outline* o = GetComponent<Outline>(); o && o->enabled()) {
        // Baked colours would mix with the effect colour, so the outline uses the same text
        // rendered all in white.
        auto shadow = BakesColors() ? TextCache::Get(s, Color::White()) : block;
        if (const Texture* tex = BlockTexture(*shadow)) {
            Color oc = o->effectColor();
            // Makes the outline fade together with the text.
            oc.a *= tint.a;
            Vec2 d = o->effectDistance();
            const float offs[4][2] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
            for (auto& off : offs) {
                Rect l{local.x + off[0], local.y + off[1], w, h};
                DrawQuad(ctx.renderer, tex, src, LocalRectToScreen(rt, l), oc, gray);
            }
        }
    }
    if (const Texture* tex = BlockTexture(*block))
        DrawQuad(ctx.renderer, tex, src, LocalRectToScreen(rt, local), blockTint, gray);
    for (const PlacedRun& run : layout.runs) {
        // Uses the same half-pixel tolerance as the truncation above, so sprites on cut lines
        // vanish with them.
        if (!run.sprite || run.y + run.height > h + 0.5f) continue;
        auto sprite = SpriteAssets::Peek(Resolver()(run.spriteSheet, run.spriteName));
        if (!sprite) continue;
        Rect l{local.x + run.x, top - run.y - run.height, run.width, run.height};
        const Texture* tex = sprite->texture.get();
        // Sprites take only the text's alpha and keep their own colours; one without a texture is
        // drawn as a quad in its placeholder colour.
        Color c = tex ? Color{1, 1, 1, tint.a} : sprite->placeholderColor * Color{1, 1, 1, tint.a};
        DrawQuad(ctx.renderer, tex, tex ? sprite->rect : Rect{}, LocalRectToScreen(rt, l), c, gray);
    }
}

Rect Text::Placed(const Rect& r, float w, float h) const {
    int col = Column(alignment_), row = Row(alignment_);
    // Centring rounds the gap down to whole units: a block 50 wide in a rect 101 wide starts 25
    // in, not 25.5.
    float x = col == 0 ? r.x : col == 1 ? r.x + std::floor((r.width - w) / 2) : r.x + r.width - w;
    float top = row == 0   ? r.y + r.height
                : row == 1 ? r.y + r.height - std::floor((r.height - h) / 2)
                           : r.y + h;
    return {x, top - h, w, h};
}

// One line of glyphs, each block tinted like a one-colour text (with the outline under it).
void Text::DrawGlyphs(UiDrawContext& ctx, const GlyphRun& run, Color tint) const {
    Rect r = rectTransform()->rect();
    if (vWrap_ == VerticalWrapMode::Truncate && run.height > r.height + 0.5f) return;  // no whole line fits
    Rect local = Placed(r, run.width, run.height);
    const RectTransform& rt = *rectTransform();
    bool gray = material() == UiMaterial::Gray;
    auto draw = [&](float dx, float dy, Color c) {
        for (const GlyphRun::Glyph& g : run.glyphs) {
            const Texture* tex = BlockTexture(*g.block);
            // Positions are already fixed in the run, so skipping a glyph without a texture does
            // not shift the others.
            if (!tex) continue;
            float w = static_cast<float>(g.block->width), h = static_cast<float>(g.block->height);
            // Each glyph block hangs from the line's top by its own height.
            Rect l{local.x + g.x + dx, local.Bottom() - h + dy, w, h};
            DrawQuad(ctx.renderer, tex, {0, 0, w, h}, LocalRectToScreen(rt, l), c, gray);
        }
    };
    if (const Outline* o = GetComponent<Outline>(); o && o->enabled()) {
        Color oc = o->effectColor();
        oc.a *= tint.a;
        Vec2 d = o->effectDistance();
        // All four outline passes finish before the text pass, so one glyph's outline cannot cover
        // its neighbour.
        for (auto [sx, sy] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) draw(d.x * sx, d.y * sy, oc);
    }
    draw(0, 0, tint);
}

}  // namespace engine
