/*
 * Turns emoji and short labels into straight-alpha RGBA pictures with SDL_ttf. Both go through
 * Ready first, which looks the emoji family up in fontconfig and opens its face once; a failure
 * there makes both return an empty picture. A label is rendered twice, as a wide dark outline and
 * as a coloured fill, and the two are blended together. The open faces are kept between calls and
 * closed by the destructor.
 */
#include "engine/render/GlyphFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// An SDL surface as straight-alpha RGBA bytes.
ArtImage FromSurface(SDL_Surface* surface) {
    // Takes ownership of the surface and frees it on every path, so callers can pass a render
    // result straight in. A null surface, from a failed render, gives an empty picture.
    ArtImage out;
    if (!surface) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than width * 4, while the
    // picture's rows are packed.
    for (int y = 0; y < out.height; ++y) {
        std::memcpy(&out.rgba[size_t(y) * size_t(out.width) * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch), size_t(out.width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

// Lays `top` centred over `under` (same kind of picture, `under` at least as large).
void Overlay(ArtImage& under, const ArtImage& top) {
    int ox = (under.width - top.width) / 2, oy = (under.height - top.height) / 2;
    for (int y = 0; y < top.height; ++y) {
        for (int x = 0; x < top.width; ++x) {
            int ux = x + ox, uy = y + oy;
            if (ux < 0 || uy < 0 || ux >= under.width || uy >= under.height) continue;
            const uint8_t* s = &top.rgba[(size_t(y) * size_t(top.width) + size_t(x)) * 4];
            uint8_t* d = &under.rgba[(size_t(uy) * size_t(under.width) + size_t(ux)) * 4];
            // Straight-alpha "over": each colour is weighted by its own alpha and divided by the
            // combined alpha. Half-opaque on half-opaque gives oa = 0.5 + 0.5 * 0.5 = 0.75.
            float a = s[3] / 255.0f, da = d[3] / 255.0f;
            float oa = a + da * (1 - a);
            for (int k = 0; k < 3; ++k) {
                // Where both pixels are fully transparent oa is 0, so the colour is set to 0
                // instead of dividing by it.
                d[k] = uint8_t(oa > 0 ? (s[k] * a + d[k] * da * (1 - a)) / oa + 0.5f : 0);
            }
            d[3] = uint8_t(oa * 255 + 0.5f);
        }
    }
}

}  // namespace

GlyphFonts::GlyphFonts(std::string family, std::string textFace)
    : family_(std::move(family)), textFace_(std::move(textFace)) {}

// The faces must be closed while SDL_ttf is still running, so the object has to go before its
// owner stops the library.
GlyphFonts::~GlyphFonts() {
    if (emoji_) TTF_CloseFont(emoji_);
    if (text_) TTF_CloseFont(text_);
}

std::string GlyphFonts::FindFamily(const std::string& family) {
    // Loads a private configuration on each call and destroys it at the end, leaving fontconfig's
    // current one alone.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return "";
    std::string file;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* got = nullptr;
        FcChar8* path = nullptr;
        // fontconfig always answers with some face: take it only when it is the family asked for.
        if (FcPatternGetString(match, FC_FAMILY, 0, &got) == FcResultMatch && got &&
            FcStrCmpIgnoreCase(got, reinterpret_cast<const FcChar8*>(family.c_str())) == 0 &&
            FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
            // The path belongs to the matched pattern, so it is copied before the pattern is
            // destroyed.
            file = reinterpret_cast<const char*>(path);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}

bool GlyphFonts::Ready(std::string& error) {
    if (!tried_) {
        // Set before the attempt, so a failure is remembered too: later calls return the same
        // error without searching again, even if the font has been installed meanwhile.
        tried_ = true;
        std::string file = FindFamily(family_);
        if (file.empty()) {
            error_ = "the colour-emoji font \"" + family_ + "\" is not installed (" + kInstallHint + ")";
        } else if (!TTF_WasInit()) {
            error_ = "SDL_ttf is not started";
        } else if (!(emoji_ = TTF_OpenFont(file.c_str(), kEmojiSize))) {
            error_ = "cannot open " + file + ": " + TTF_GetError();
        }
    }
    error = error_;
    return error_.empty();
}

ArtImage GlyphFonts::Emoji(const std::string& text) {
    std::string error;
    if (!Ready(error) || text.empty()) return {};
    return FromSurface(TTF_RenderUTF8_Blended(emoji_, text.c_str(), SDL_Color{255, 255, 255, 255}));
}

ArtImage GlyphFonts::Label(const std::string& text, int pixels, Color color) {
    std::string error;
    if (!Ready(error) || text.empty() || textFace_.empty()) return {};
    // For 40 pixels the face opens at size 50 with an outline of 4; at the minimum of 6 it opens
    // at 7 with an outline of 1.
    pixels = std::clamp(pixels, 6, 400);
    // The face is reopened only when the size changes, so labels of alternating sizes reopen it
    // each time. After a failed open text_ is null and the next call tries again.
    if (!text_ || textSize_ != pixels) {
        if (text_) TTF_CloseFont(text_);
        // A face's point size is about its line height: the digits then stand ~`pixels` tall.
        text_ = TTF_OpenFont(textFace_.c_str(), int(pixels * 1.25f));
        textSize_ = pixels;
        if (!text_) return {};
        TTF_SetFontStyle(text_, TTF_STYLE_BOLD);
    }
    const int outline = std::max(1, pixels / 10);
    TTF_SetFontOutline(text_, outline);
    ArtImage under = FromSurface(TTF_RenderUTF8_Blended(text_, text.c_str(), SDL_Color{60, 30, 30, 255}));
    // The outline setting stays on the cached face, so it is cleared before the fill is rendered.
    TTF_SetFontOutline(text_, 0);
    Color32 c = color.ToBytes();
    // The fill is rendered opaque; the alpha of `color` is not used.
    ArtImage top = FromSurface(TTF_RenderUTF8_Blended(text_, text.c_str(), SDL_Color{c.r, c.g, c.b, 255}));
    if (under.empty()) return top;
    Overlay(under, top);
    return under;
}

}  // namespace engine
