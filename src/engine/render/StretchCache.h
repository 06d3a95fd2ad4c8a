#pragma once
// Engine-internal: scaled texture copies on the software renderer, kept between frames.
// SDL's software renderer draws a scaled, blended copy by stretching the source into a fresh
// destination-sized image (allocated and cleared each time) and blending that image onto the
// target. A page of pictures drawn at their placed sizes repeats the same stretch every frame. Here
// the stretched image is made by the same SDL call and blended by the same SDL blit, so the pixels
// are SDL's own; a copy is kept once its stretch has been asked for on two frames, so a size seen
// once (a window growing in) keeps nothing. A kept image whose every pixel is opaque, drawn without
// an alpha modulation, is copied rather than blended: blending such pixels gives the source pixel
// (its colour modulated) and alpha 255, which is what the copy writes. The kept copies are bounded
// by bytes (least recently used go first), go with their texture and are dropped when not drawn
// for kIdleFrames frames.

#include <SDL.h>

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

class StretchCache {
public:
    static constexpr size_t kDefaultBudget = 16u << 20;
    static constexpr int64_t kIdleFrames = 600;

    ~StretchCache();

    // Blends `src` of `texture`, stretched (linear) to `dst`'s size, onto `target` at `dst` with the
    // colour and alpha modulation `mod`. The caller has checked that `dst` lies inside the target
    // and its clip, and that the sizes differ.
    void Draw(const Texture& texture, const SDL_Rect& src, SDL_Surface* target, const SDL_Rect& dst,
              SDL_Color mod);
    // Drops the copies of textures that are gone and forgets stretches not asked for lately.
    void EndFrame();
    void SetBudget(size_t bytes);
    size_t Bytes() const { return bytes_; }
    size_t Count() const { return entries_.size(); }

private:
    struct Key {
        uint64_t texture;
        int sx, sy, sw, sh, dw, dh;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        std::weak_ptr<const Texture> owner;
        SDL_Surface* image;
        size_t bytes;
        bool opaque;
        int64_t lastFrame;
    };
    static SDL_Surface* Stretch(const Texture& texture, const SDL_Rect& src, int w, int h);
    static bool Opaque(SDL_Surface* image);
    void Keep(const Texture& texture, const Key& key, SDL_Surface* image);
    void Evict();
    void Drop(std::list<Entry>::iterator it);

    std::list<Entry> entries_;  // most recent first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    std::unordered_map<Key, int64_t, KeyHash> seen_;  // stretches made once, by frame
    int64_t frame_ = 0;
    size_t bytes_ = 0, budget_ = kDefaultBudget;
};

}  // namespace engine
