#pragma once
// Fonts through SDL_ttf: one face (found by FontFinder: the configured file or family, else an
// installed CJK sans face), opened once per size and weight, every size from the file read once.
// Glyph advances are cached here, since SDL_ttf keeps only a small glyph cache and measuring Chinese
// text through it costs as much as drawing it. Headless runs use the same face, so layout matches.
// When no face can be found or opened, one error line is logged and fixed metrics stand in (nothing
// draws); the program checks Ready at start-up and stops with that error instead.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/ColorText.h"
#include "engine/ui/FontFinder.h"

struct _TTF_Font;
struct SDL_Surface;

namespace engine {

class Font {
public:
    Font(_TTF_Font* face, int size);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int size() const { return size_; }
    float Advance(char32_t c);  // horizontal advance of one character, in pixels
    float Height() const;       // the line box of one line
    float Ascent() const;
    bool HasFace() const { return face_ != nullptr; }
    // The string drawn in `color` (alpha ignored); an SDL surface the caller frees, or null.
    SDL_Surface* Render(std::string_view utf8, Color color) const;

private:
    _TTF_Font* face_;
    int size_;
    std::unordered_map<char32_t, float> advances_;
};

class FontLibrary {
public:
    // What to look for (closes open fonts; the lookup runs on the next use).
    static void Configure(const FontQuery& query);
    static void SetFacePath(const std::string& path);  // this face file and nothing else
    // Finds the face now if not done yet: false with the reason (and what to install) when none.
    static bool Ready(std::string& error);
    static const std::string& FacePath();  // "" when no face was found
    static Font& Get(int size, bool bold = false);
    static void Reset();  // closes every font and SDL_ttf
};

}  // namespace engine
