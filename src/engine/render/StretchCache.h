#pragma once
// Engine-internal: scaled texture copies on the software renderer, kept between frames.
// SDL's software renderer draws a scaled, blended copy by stretching the source into a fresh
// destination-sized image (allocated and cleared each time) and blending that image onto the
// target. Here the stretch (SoftStretch) and the blend (SoftBlend) use SDL's arithmetic, so the
// pixels are SDL's own, and a copy seen once is stretched a row at a time straight onto the
// target. A page of pictures drawn at their placed sizes repeats the same stretch every frame: the
// part of a stretched image that is drawn (cut by the clip and the output's edges) is kept once it
// has been asked for on two frames, so a size or a part seen once (a window growing in, a page
// scrolling) keeps nothing, and a wide picture mostly off the output keeps only what shows. A kept image whose every pixel is opaque, drawn without modulation, is
// copied rather than blended (blending such pixels gives the source pixel). The kept images are
// bounded by bytes (least recently used go first; one over a quarter of the budget is not kept), go with their texture and are dropped when not
// drawn for kIdleFrames frames.

#include <SDL.h>

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/SoftStretch.h"
#include "engine/render/Texture.h"

namespace engine {

class StretchCache {
public:
    static constexpr size_t kDefaultBudget = 16u << 20;
    static constexpr int64_t kIdleFrames = 600;

    // Blends `src` of `texture`, stretched (linear) to `dst`'s size, onto `target` at `dst` cut to
    // `bounds` (inside the target), with the colour and alpha modulation `mod`. The sizes differ.
    // `keep` false neither keeps nor reuses a stretch.
    void Draw(const Texture& texture, const SDL_Rect& src, SDL_Surface* target, const SDL_Rect& dst,
              const SDL_Rect& bounds, SDL_Color mod, bool keep = true);
    // Drops the copies of textures that are gone and forgets stretches not asked for lately.
    void EndFrame();
    void SetBudget(size_t bytes);
    size_t Bytes() const { return bytes_; }
    size_t Count() const { return entries_.size(); }

private:
    struct Key {
        uint64_t texture;
        int sx, sy, sw, sh, dw, dh;
        int px, py, pw, ph;  // the part drawn (cut by the clip), in the stretched image
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        std::weak_ptr<const Texture> owner;
        std::vector<uint32_t> image;  // the part drawn, rows packed
        size_t bytes;
        bool opaque;
        int64_t lastFrame;
    };
    static bool Opaque(const std::vector<uint32_t>& image);
    void Keep(const Texture& texture, const Key& key, const SoftStretch& stretch, const SDL_Rect& part);
    void Evict();
    void Drop(std::list<Entry>::iterator it);

    std::list<Entry> entries_;  // most recent first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    std::unordered_map<Key, int64_t, KeyHash> seen_;  // stretches made once, by frame
    std::vector<uint32_t> row_;  // a row of a stretch not kept
    int64_t frame_ = 0;
    size_t bytes_ = 0, budget_ = kDefaultBudget;
};

}  // namespace engine
