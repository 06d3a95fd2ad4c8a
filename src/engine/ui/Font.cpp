#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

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
    // The face file's bytes, read once, which every size opens from: SDL_ttf reads a glyph from its
    // stream the first time it is measured or drawn, and from a file that is a seek and a read.
    std::string data;
    bool read = false;
    std::map<std::pair<int, bool>, std::unique_ptr<Font>> fonts;  // closed before `data` goes
};

LibraryState& State() {
    static LibraryState s;
    return s;
}

constexpr std::streamoff kMaxFaceBytes = 64 << 20;  // a larger face is read from its file

// The face file's bytes, or null when it can not be read whole (then SDL_ttf opens the file).
const std::string* FaceData() {
    LibraryState& s = State();
    if (!s.read) {
        s.read = true;
        std::ifstream in(s.face.file, std::ios::binary | std::ios::ate);
        std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
        if (size > 0 && size <= kMaxFaceBytes) {
            s.data.resize(static_cast<size_t>(size));
            in.seekg(0);
            if (!in.read(s.data.data(), size)) s.data.clear();
        }
    }
    return s.data.empty() ? nullptr : &s.data;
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
    const std::string* data = FaceData();
    TTF_Font* face = data ? TTF_OpenFontIndexRW(SDL_RWFromConstMem(data->data(), static_cast<int>(data->size())), 1,
                                                size, s.face.index)
                          : TTF_OpenFontIndex(s.face.file.c_str(), size, s.face.index);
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
    s.data.clear();
    s.data.shrink_to_fit();
    s.read = false;
    if (s.ttfUp) TTF_Quit();
    s.ttfUp = false;
    s.failed = false;
    s.query = FontQuery{};
    s.looked = false;
    s.face = FontFace{};
    s.error.clear();
}

}  // namespace engine
