#include "engine/render/SpriteAssets.h"

#include <map>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameHooks.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct Pending {
    int64_t frame;
    std::shared_ptr<const Sprite> sprite;
    SpriteAssets::Callback done;
};

struct SpriteState {
    std::map<std::string, std::shared_ptr<const Sprite>> cache;
    std::vector<Pending> pending;
    int hook = 0;  // the EarlyUpdate hook, there while loads are pending
};

SpriteState& State() {
    static SpriteState s;
    return s;
}

// Caches the sprite of a decoded image; an image that doesn't decode (it logged) is a placeholder.
std::shared_ptr<const Sprite> Keep(const std::string& address, std::shared_ptr<Texture> texture) {
    auto sprite = texture ? Sprite::FromTexture(std::move(texture), address) : Sprite::Placeholder(address);
    return State().cache[address] = sprite;
}

}  // namespace

std::shared_ptr<const Sprite> SpriteAssets::Decode(const std::string& address) {
    SpriteState& s = State();
    if (auto it = s.cache.find(address); it != s.cache.end()) return it->second;
    auto path = Assets::Resolve(address);
    if (!path) {
        Log::Error("asset address refused: " + address);
        return nullptr;
    }
    if (!path->has_extension()) path->replace_extension(".png");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec)) {
        Log::Warning("sprite not found, drawing a placeholder: " + address);
        return s.cache[address] = Sprite::Placeholder(address);
    }
    return Keep(address, Texture::FromFile(*path));
}

std::shared_ptr<const Sprite> SpriteAssets::FromBytes(const std::string& bytes, const std::string& address) {
    SpriteState& s = State();
    if (auto it = s.cache.find(address); it != s.cache.end()) return it->second;
    return Keep(address, Texture::FromMemory(bytes.data(), bytes.size()));
}

void SpriteAssets::RegisterKind() {
    Assets::RegisterKind<Sprite>(
        [](const std::string& bytes, const std::string& address) { return FromBytes(bytes, address); });
}

void SpriteAssets::Load(const std::string& address, Callback done) {
    auto sprite = Decode(address);
    if (!sprite) return;
    SpriteState& s = State();
    if (s.pending.empty()) {
        FrameHooks::Remove(s.hook);
        s.hook = FrameHooks::Add(FramePhase::EarlyUpdate, [] { Pump(); });
    }
    s.pending.push_back({Time::frameCount(), std::move(sprite), std::move(done)});
}

void SpriteAssets::Pump() {
    SpriteState& s = State();
    std::vector<Pending> due, later;
    for (auto& p : s.pending) (p.frame < Time::frameCount() ? due : later).push_back(std::move(p));
    s.pending = std::move(later);
    for (auto& p : due) p.done(p.sprite);  // may queue new loads
    if (s.pending.empty() && s.hook) {
        FrameHooks::Remove(s.hook);
        s.hook = 0;
    }
}

void SpriteAssets::Reset() {
    SpriteState& s = State();
    if (s.hook) FrameHooks::Remove(s.hook);
    s = {};
}

}  // namespace engine
