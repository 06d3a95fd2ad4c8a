#pragma once
// The fonts art recipes are painted from: the colour-emoji face (found through fontconfig, opened
// at its one bitmap size) for glyphs, and the UI's text face for badge digits and letters. Used on
// the asset workers only, one piece of work at a time (the art lane), so SDL_ttf's faces are never
// shared between threads. The faces open on first use; SDL_ttf is started (and stopped) by the
// owner on the main thread, for the life of the object.

#include <memory>
#include <string>

#include "engine/render/ArtPainter.h"

struct _TTF_Font;

namespace engine {

class GlyphFonts : public GlyphSource {
public:
    static constexpr const char* kEmojiFamily = "Noto Color Emoji";
    static constexpr int kEmojiSize = 109;  // the face's one bitmap size
    static constexpr const char* kInstallHint = "install fonts-noto-color-emoji";

    // `family`: the emoji face's fontconfig family; `textFace`: the text face file ("" for none).
    GlyphFonts(std::string family, std::string textFace);
    ~GlyphFonts() override;
    GlyphFonts(const GlyphFonts&) = delete;
    GlyphFonts& operator=(const GlyphFonts&) = delete;

    // Opens the emoji face if not done yet: false with the reason when it is not installed.
    bool Ready(std::string& error);
    ArtImage Emoji(const std::string& text) override;
    ArtImage Label(const std::string& text, int pixels, Color color) override;

    // The file fontconfig gives for `family`, or "" when no installed face has that family.
    static std::string FindFamily(const std::string& family);

private:
    std::string family_, textFace_;
    bool tried_ = false;
    std::string error_;
    _TTF_Font* emoji_ = nullptr;
    _TTF_Font* text_ = nullptr;
    int textSize_ = 0;
};

}  // namespace engine
