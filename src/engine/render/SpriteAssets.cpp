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
    int hook = 0;
};

SpriteState& State() {
    static SpriteState s;
    return s;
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
    std::shared_ptr<const Sprite> sprite;
    std::error_code ec;
    if (std::filesystem::is_regular_file(*path, ec))
        sprite = Sprite::FromTexture(Texture::FromFile(*path), address);
    if (!sprite || sprite->placeholder()) {
        Log::Warning("sprite not found, drawing a placeholder: " + address);
        sprite = Sprite::Placeholder(address);
    }
    s.cache[address] = sprite;
    return sprite;
}

void SpriteAssets::Load(const std::string& address, Callback done) {
    auto sprite = Decode(address);
    if (!sprite) return;
    SpriteState& s = State();
    if (s.hook == 0) s.hook = FrameHooks::Add(FramePhase::EarlyUpdate, [] { Pump(); });
    s.pending.push_back({Time::frameCount(), std::move(sprite), std::move(done)});
}

void SpriteAssets::Pump() {
    SpriteState& s = State();
    std::vector<Pending> due, later;
    for (auto& p : s.pending) (p.frame < Time::frameCount() ? due : later).push_back(std::move(p));
    s.pending = std::move(later);
    for (auto& p : due) p.done(p.sprite);  // may queue new loads
}

void SpriteAssets::Reset() {
    SpriteState& s = State();
    if (s.hook) FrameHooks::Remove(s.hook);
    s = {};
}

}  // namespace engine
