#include "engine/render/SpriteAssets.h"

#include <SDL_image.h>

#include <map>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/render/ArtSprites.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct SpriteState {
    // Placeholders; loaded sprites live in the Assets cache.
    std::map<std::string, std::shared_ptr<const Sprite>> cache;
};

SpriteState& State() {
    static SpriteState s;
    return s;
}

// As std::filesystem::path::has_extension takes it (a dot in the file name, not leading it), without
// building a path: figures ask for their pictures every frame.
std::string WithExtension(const std::string& address) {
    size_t slash = address.find_last_of('/');
    std::string_view name = std::string_view(address).substr(slash == std::string::npos ? 0 : slash + 1);
    size_t dot = name.rfind('.');
    bool extension = dot != std::string_view::npos && dot > 0 && name != "..";
    return extension ? address : address + ".png";
}

// The placeholder of an address whose image could not be had, logged once per address.
std::shared_ptr<const Sprite> Placeholder(const std::string& address, const std::string& why) {
    auto& slot = State().cache[address];
    if (!slot) {
        Log::Warning("sprite " + why + ", drawing a placeholder: " + address);
        slot = Sprite::Placeholder(address);
    }
    return slot;
}

}  // namespace

std::shared_ptr<const Sprite> SpriteAssets::Peek(const std::string& address) {
    SpriteState& s = State();
    if (auto it = s.cache.find(address); it != s.cache.end()) return it->second;
    if (auto loaded = Assets::Cached<Sprite>(WithExtension(address))) return loaded;
    if (auto art = ArtSprites::Cached(address)) return art;
    Load(address, [](std::shared_ptr<const Sprite>) {});  // joins a load already on its way
    return nullptr;
}

std::shared_ptr<const Sprite> SpriteAssets::FromBytes(const std::string& bytes, const std::string& address,
                                                      std::string& error) {
    auto texture = Texture::Decode(bytes.data(), bytes.size(), error);
    return texture ? Sprite::FromTexture(std::move(texture), address) : nullptr;
}

void SpriteAssets::RegisterKind() {
    // Initialise the image formats here, on the main thread, so the workers only decode.
    static const bool formats = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
    (void)formats;
    Assets::RegisterKind<Sprite>(FromBytes);
}

void SpriteAssets::Load(const std::string& address, Callback done) {
    RegisterKind();  // also without a renderer (tests), and after a reset of the registrations
    Assets::Load<Sprite>(WithExtension(address), [address, done = std::move(done)](const Loaded<Sprite>& got) {
        if (got) {
            done(got.asset);
        } else if (got.missing) {
            ArtSprites::Load(address, done);  // no image file: the art map's recipe, or its placeholder
        } else {
            done(Placeholder(address, got.missing ? "not found" : got.error));
        }
    });
}

void SpriteAssets::Reset() {
    State() = {};
    ArtSprites::Reset();
}

}  // namespace engine
