/*
 * Draws stretched texture parts and keeps the ones that repeat. A first request is stretched row
 * by row onto the target and noted in seen_; a request on a later frame makes Keep store the
 * image, which further draws reuse. entries_ owns the images in order of use while index_ finds
 * them by key, so both must change together. EndFrame has to run once per frame, as it advances
 * the counter that these decisions compare.
 */
#include "engine/render/StretchCache.h"

#include <functional>

#include "engine/render/SoftBlend.h"

namespace engine {

size_t StretchCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<uint64_t>()(k.texture);
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.dw, k.dh, k.px, k.py, k.pw, k.ph}) h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

void StretchCache::Draw(const Texture& texture, const SDL_Rect& src, SDL_Surface* target, const SDL_Rect& dst,
                        const SDL_Rect& bounds, SDL_Color mod, bool keep) {
    SDL_Rect to = dst;
    SDL_Point from{0, 0};
    if (!SoftBlend::Cut(to, from, bounds)) return;
    // The texture's id stands in the key because a freed texture's address can be reused, while
    // ids are not.
    Key key{texture.id(), src.x, src.y, src.w, src.h, dst.w, dst.h, from.x, from.y, to.w, to.h};
    auto found = keep ? index_.find(key) : index_.end();
    if (found == index_.end()) {
        SoftStretch stretch(texture.pixels().data(), texture.width() * 4, src, dst.w, dst.h);
        // First seen on frame 7, a stretch is kept if asked for on frame 8. A repeat within frame
        // 7 does not count, and by frame 9 the sighting is gone.
        if (auto s = seen_.find(key); keep && s != seen_.end() && s->second < frame_) {
            seen_.erase(s);
            Keep(texture, key, stretch, {from.x, from.y, to.w, to.h});
            found = index_.find(key);  // gone again when larger than the budget
        } else if (keep) {
            seen_.emplace(key, frame_);
        }
        if (found == index_.end()) {
            row_.resize(static_cast<size_t>(to.w));
            auto* row = reinterpret_cast<const uint8_t*>(row_.data());
            for (int y = 0; y < to.h; ++y) {
                stretch.Row(from.y + y, from.x, to.w, row_.data());
                SoftBlend::Copy(row, 0, {0, 0}, target, {to.x, to.y + y, to.w, 1}, mod);
            }
            return;
        }
    }
    // Splicing moves the list node without copying it, so the iterator stored in index_ stays
    // valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    Entry& e = *found->second;
    e.lastFrame = frame_;
    SoftBlend::Copy(reinterpret_cast<const uint8_t*>(e.image.data()), to.w * 4, {0, 0}, target, to, mod, e.opaque);
}

bool StretchCache::Opaque(const std::vector<uint32_t>& image) {
    for (uint32_t p : image)
        if (p >> 24 != 255) return false;  // RGBA32: alpha is the high byte
    return true;
}

void StretchCache::Keep(const Texture& texture, const Key& key, const SoftStretch& stretch, const SDL_Rect& part) {
    size_t bytes = static_cast<size_t>(part.w) * static_cast<size_t>(part.h) * 4;
    // With the default budget the limit is 4 MiB, which a 1024 x 1024 part just meets.
    if (bytes > budget_ / 4) return;  // would push out much of the rest
    std::vector<uint32_t> image(bytes / 4);
    for (int y = 0; y < part.h; ++y)
        stretch.Row(part.y + y, part.x, part.w, image.data() + static_cast<size_t>(y) * part.w);
    bool opaque = Opaque(image);
    entries_.push_front({key, texture.weak_from_this(), std::move(image), bytes, opaque, frame_});
    index_.emplace(key, entries_.begin());
    bytes_ += bytes;
    Evict();
}

void StretchCache::Drop(std::list<Entry>::iterator it) {
    // The size and key are read from the entry, so the entry itself is erased last.
    bytes_ -= it->bytes;
    index_.erase(it->key);
    entries_.erase(it);
}

void StretchCache::Evict() {
    while (bytes_ > budget_ && !entries_.empty()) Drop(std::prev(entries_.end()));
}

void StretchCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        // An image last drawn on frame 100 goes at the end of frame 701. The next iterator is
        // taken beforehand because Drop invalidates this one.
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
