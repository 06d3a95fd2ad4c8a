#include "engine/render/StretchCache.h"

#include <functional>

namespace engine {

size_t StretchCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<uint64_t>()(k.texture);
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.dw, k.dh}) h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

StretchCache::~StretchCache() {
    for (Entry& e : entries_) SDL_FreeSurface(e.image);
}

// As SDL's scaled blit does it: the source part stretched linearly over a whole image of the
// destination size, in the texture's format.
SDL_Surface* StretchCache::Stretch(const Texture& texture, const SDL_Rect& src, int w, int h) {
    // SDL only reads the pixels here; the surface borrows them for the call.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(texture.pixels().data()),
                                                           texture.width(), texture.height(), 32,
                                                           texture.width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* image = from ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    if (image && SDL_SoftStretchLinear(from, &src, image, nullptr) != 0) {
        SDL_FreeSurface(image);
        image = nullptr;
    }
    if (from) SDL_FreeSurface(from);
    if (image) SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_BLEND);
    return image;
}

void StretchCache::Draw(const Texture& texture, const SDL_Rect& src, SDL_Surface* target, const SDL_Rect& dst,
                        SDL_Color mod) {
    Key key{texture.id(), src.x, src.y, src.w, src.h, dst.w, dst.h};
    SDL_Surface* image = nullptr;
    bool kept = false;
    if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        Entry& e = *it->second;
        e.lastFrame = frame_;
        image = e.image;
        kept = true;
        SDL_SetSurfaceBlendMode(image, e.opaque && mod.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    } else {
        image = Stretch(texture, src, dst.w, dst.h);
        if (!image) return;
    }
    SDL_SetSurfaceColorMod(image, mod.r, mod.g, mod.b);
    SDL_SetSurfaceAlphaMod(image, mod.a);
    SDL_Rect whole{0, 0, dst.w, dst.h};
    SDL_Rect to = dst;
    SDL_LowerBlit(image, &whole, target, &to);
    if (kept) return;
    if (auto s = seen_.find(key); s != seen_.end() && s->second < frame_) {
        seen_.erase(s);
        Keep(texture, key, image);
    } else {
        seen_.emplace(key, frame_);
        SDL_FreeSurface(image);
    }
}

bool StretchCache::Opaque(SDL_Surface* image) {
    for (int y = 0; y < image->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(image->pixels) + static_cast<size_t>(y) * image->pitch;
        for (int x = 0; x < image->w; ++x)
            if (row[x * 4 + 3] != 255) return false;  // RGBA32: alpha is the fourth byte
    }
    return true;
}

void StretchCache::Keep(const Texture& texture, const Key& key, SDL_Surface* image) {
    size_t bytes = static_cast<size_t>(image->pitch) * static_cast<size_t>(image->h);
    entries_.push_front({key, texture.weak_from_this(), image, bytes, Opaque(image), frame_});
    index_.emplace(key, entries_.begin());
    bytes_ += bytes;
    Evict();
}

void StretchCache::Drop(std::list<Entry>::iterator it) {
    bytes_ -= it->bytes;
    SDL_FreeSurface(it->image);
    index_.erase(it->key);
    entries_.erase(it);
}

void StretchCache::Evict() {
    while (bytes_ > budget_ && !entries_.empty()) Drop(std::prev(entries_.end()));
}

void StretchCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (it->owner.expired() || frame_ - it->lastFrame > kIdleFrames) Drop(it);
        it = next;
    }
    // A stretch asked for again on the next frame is kept; older single sightings are forgotten.
    std::erase_if(seen_, [this](const auto& s) { return s.second < frame_; });
    ++frame_;
}

void StretchCache::SetBudget(size_t bytes) {
    budget_ = bytes;
    Evict();
}

}  // namespace engine
