#include "engine/render/ArtSprites.h"

#include <SDL_ttf.h>

#include <map>
#include <vector>

#include "engine/assets/AssetWorkers.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/ArtMap.h"
#include "engine/render/ArtPainter.h"
#include "engine/render/GlyphFonts.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

// What the art lane owns: touched only by work on that lane.
struct Painter {
    std::filesystem::path mapFile;
    bool loaded = false;
    ArtMap map;
    std::vector<std::string> mapErrors;
    GlyphFonts fonts;
    Painter(std::filesystem::path file, std::string family, std::string textFace)
        : mapFile(std::move(file)), fonts(std::move(family), std::move(textFace)) {}
};

struct Outcome {
    std::shared_ptr<const Texture> texture;
    float slice = 0;
    std::string noRecipe;  // why there is no recipe ("" when there is one)
    std::string noFont;    // why the font cannot be had ("" when it can)
    std::vector<std::string> mapErrors;  // the map's errors, with the first outcome only
    bool mapMissing = false;             // no map file at all (with the first outcome only)
};

struct ArtState {
    std::filesystem::path mapFile;
    std::string family = GlyphFonts::kEmojiFamily;
    std::shared_ptr<Painter> painter;
    bool ttfHeld = false;  // our start of SDL_ttf, kept while the painter lives
    uint64_t generation = 0;
    std::map<std::string, std::shared_ptr<const Sprite>> cache;
    std::map<std::string, std::vector<ArtSprites::Callback>> pending;
    bool fontLogged = false;
    ArtSprites::Stats stats;
};

ArtState& State() {
    static ArtState s;
    return s;
}

Outcome Paint(Painter& p, const std::string& address) {
    Outcome out;
    if (!p.loaded) {
        p.loaded = true;
        std::error_code ec;
        if (!std::filesystem::exists(p.mapFile, ec)) {
            out.mapMissing = true;
        } else {
            p.map = ArtMap::Load(p.mapFile, p.mapErrors);
            out.mapErrors = p.mapErrors;
        }
    }
    auto recipe = p.map.Find(address, &out.noRecipe);
    if (!recipe) return out;
    out.noRecipe.clear();
    if (!p.fonts.Ready(out.noFont)) return out;
    ArtImage img = ArtPainter::Paint(*recipe, p.fonts);
    out.texture = Texture::FromPixels(img.width, img.height, std::move(img.rgba));
    out.slice = recipe->slice;
    return out;
}

std::shared_ptr<const Sprite> Finish(const std::string& address, const Outcome& out) {
    ArtState& s = State();
    if (out.mapMissing) Log::Warning("art map not found, sprites without an image file draw placeholders");
    for (const std::string& e : out.mapErrors) Log::Error(e);
    if (out.texture) {
        auto sprite = std::make_shared<Sprite>();
        sprite->address = address;
        sprite->rect = {0, 0, float(out.texture->width()), float(out.texture->height())};
        sprite->border = {out.slice, out.slice, out.slice, out.slice};
        sprite->texture = out.texture;
        sprite->painted = true;
        ++s.stats.painted;
        s.stats.bytes += out.texture->pixels().size();
        return sprite;
    }
    if (!out.noFont.empty() && !s.fontLogged) {
        s.fontLogged = true;
        Log::Error("art: " + out.noFont + "; drawing placeholders");
    } else if (!out.noRecipe.empty()) {
        Log::Warning("sprite not found, " + out.noRecipe + ", drawing a placeholder: " + address);
    }
    ++s.stats.placeholders;
    return Sprite::Placeholder(address);
}

}  // namespace

void ArtSprites::Load(const std::string& address, Callback done) {
    ArtState& s = State();
    const std::string key = ArtMap::Key(address);
    if (auto it = s.cache.find(key); it != s.cache.end()) {
        done(it->second);
        return;
    }
    auto& waiters = s.pending[key];
    waiters.push_back(std::move(done));
    // A paint of it is on its way, unless the workers were cancelled under it (a reset of the loads).
    if (waiters.size() > 1 && AssetWorkers::Busy() > 0) return;
    if (!s.painter) {
        std::string error;
        FontLibrary::Ready(error);  // the badge digits use the UI's face, when there is one
        s.ttfHeld = TTF_Init() == 0;  // here, not on a worker: SDL_ttf's start is not thread safe
        std::filesystem::path file = s.mapFile.empty() ? Assets::Root() / kMapAddress : s.mapFile;
        s.painter = std::make_shared<Painter>(file, s.family, FontLibrary::FacePath());
    }
    AssetWorkers::Submit("art", [painter = s.painter, key, address, generation = s.generation]() -> AssetWorkers::Finish {
        auto out = std::make_shared<Outcome>(Paint(*painter, key));
        return [key, address, generation, out] {
            ArtState& st = State();
            if (generation != st.generation) return;
            auto sprite = Finish(address, *out);
            st.cache[key] = sprite;
            auto waiting = std::move(st.pending[key]);
            st.pending.erase(key);
            for (auto& cb : waiting) cb(sprite);
        };
    });
}

std::shared_ptr<const Sprite> ArtSprites::Cached(const std::string& address) {
    const ArtState& s = State();
    auto it = s.cache.find(ArtMap::Key(address));
    return it == s.cache.end() ? nullptr : it->second;
}

void ArtSprites::Configure(const std::filesystem::path& mapFile, const std::string& emojiFamily) {
    Reset();
    State().mapFile = mapFile;
    if (!emojiFamily.empty()) State().family = emojiFamily;
}

ArtSprites::Stats ArtSprites::GetStats() {
    return State().stats;
}

void ArtSprites::Reset() {
    AssetWorkers::WaitIdle();  // no paint may still use the fonts
    ArtState& s = State();
    uint64_t generation = s.generation + 1;
    bool ttfHeld = s.ttfHeld;
    s = ArtState{};  // closes the painter's fonts
    if (ttfHeld) TTF_Quit();
    s.generation = generation;
}

}  // namespace engine
