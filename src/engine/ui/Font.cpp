#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

struct LibraryState {
    std::string path = FontLibrary::kDefaultFace;
    bool ttfUp = false;
    bool failed = false;  // the face failed to open; reported once
    std::map<std::pair<int, bool>, std::unique_ptr<Font>> fonts;
};

LibraryState& State() {
    static LibraryState s;
    return s;
}

_TTF_Font* OpenFace(int size, bool bold) {
    LibraryState& s = State();
    if (s.failed) return nullptr;
    if (!s.ttfUp) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("font: SDL_ttf init failed: ") + TTF_GetError());
            s.failed = true;
            return nullptr;
        }
        s.ttfUp = true;
    }
    TTF_Font* face = TTF_OpenFontIndex(s.path.c_str(), size, 0);
    if (!face) {
        Log::Error("font: can not open " + s.path + ": " + TTF_GetError());
        s.failed = true;
        return nullptr;
    }
    // Our own layout sums advances, so kerning stays off to keep drawn and measured widths equal.
    TTF_SetFontKerning(face, 0);
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    if (bold) TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    return face;
}

}  // namespace

Font::Font(_TTF_Font* face, int size) : face_(face), size_(size) {}

Font::~Font() {
    if (face_) TTF_CloseFont(face_);
}

float Font::Advance(char32_t c) {
    auto it = advances_.find(c);
    if (it != advances_.end()) return it->second;
    float adv = 0;
    int minx, maxx, miny, maxy, a = 0;
    if (c == U'\n' || c == U'\r') {
        adv = 0;
    } else if (face_ && c != 0xFFFC && TTF_GlyphMetrics32(face_, c, &minx, &maxx, &miny, &maxy, &a) == 0) {
        adv = static_cast<float>(a);
    } else {
        adv = (LineBreaker::IsCjk(c) ? 1.0f : 0.5f) * size_;
    }
    advances_.emplace(c, adv);
    return adv;
}

float Font::Height() const {
    return face_ ? static_cast<float>(TTF_FontHeight(face_)) : size_ * 1.25f;
}
float Font::Ascent() const {
    return face_ ? static_cast<float>(TTF_FontAscent(face_)) : size_ * 1.0f;
}

SDL_Surface* Font::Render(std::string_view utf8, Color color) const {
    if (!face_ || utf8.empty()) return nullptr;
    std::string text(utf8);
    SDL_Color c{ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), 255};
    return TTF_RenderUTF8_Blended(face_, text.c_str(), c);
}

void FontLibrary::SetFacePath(const std::string& path) {
    Reset();
    State().path = path;
    // Measured and rendered text of the old face no longer holds.
    TextLayout::Reset();
    TextCache::Reset();
}

const std::string& FontLibrary::FacePath() {
    return State().path;
}

Font& FontLibrary::Get(int size, bool bold) {
    LibraryState& s = State();
    size = std::clamp(size, 1, 512);
    auto key = std::make_pair(size, bold);
    auto it = s.fonts.find(key);
    if (it != s.fonts.end()) return *it->second;
    auto font = std::make_unique<Font>(OpenFace(size, bold), size);
    return *s.fonts.emplace(key, std::move(font)).first->second;
}

void FontLibrary::Reset() {
    LibraryState& s = State();
    s.fonts.clear();
    if (s.ttfUp) TTF_Quit();
    s.ttfUp = false;
    s.failed = false;
    s.path = kDefaultFace;
}

}  // namespace engine
