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
    FontQuery query;
    bool looked = false;  // the lookup ran
    FontFace face;        // what it found (no file: nothing)
    std::string error;
    bool ttfUp = false;
    bool failed = false;  // the face failed to open; reported once
    std::map<std::pair<int, bool>, std::unique_ptr<Font>> fonts;
};

LibraryState& State() {
    static LibraryState s;
    return s;
}

void LookUp() {
    LibraryState& s = State();
    if (s.looked) return;
    s.looked = true;
    std::string note;
    auto face = FontFinder::Find(s.query, s.error, note);
    s.face = face.value_or(FontFace{});
    if (!note.empty()) Log::Warning("font: " + note);
    if (face) Log::Debug("font: " + face->file + " (face " + std::to_string(face->index) + ")");
}

_TTF_Font* OpenFace(int size, bool bold) {
    LibraryState& s = State();
    if (s.failed) return nullptr;
    LookUp();
    if (s.face.file.empty()) {
        Log::Error("font: " + s.error);
        s.failed = true;
        return nullptr;
    }
    if (!s.ttfUp) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("font: SDL_ttf init failed: ") + TTF_GetError());
            s.failed = true;
            return nullptr;
        }
        s.ttfUp = true;
    }
    TTF_Font* face = TTF_OpenFontIndex(s.face.file.c_str(), size, s.face.index);
    if (!face) {
        Log::Error("font: can not open " + s.face.file + ": " + TTF_GetError());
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

void FontLibrary::Configure(const FontQuery& query) {
    Reset();
    State().query = query;
    // Measured and rendered text of the old face no longer holds.
    TextLayout::Reset();
    TextCache::Reset();
}

void FontLibrary::SetFacePath(const std::string& path) {
    Reset();
    LibraryState& s = State();
    s.looked = true;
    s.face = FontFace{path, 0, ""};
    TextLayout::Reset();
    TextCache::Reset();
}

bool FontLibrary::Ready(std::string& error) {
    LookUp();
    error = State().error;
    return !State().face.file.empty();
}

const std::string& FontLibrary::FacePath() {
    LookUp();
    return State().face.file;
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
    s.query = FontQuery{};
    s.looked = false;
    s.face = FontFace{};
    s.error.clear();
}

}  // namespace engine
