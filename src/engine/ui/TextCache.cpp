/*
 * Draws laid-out text into one texture per block and reuses it while the settings stay the same.
 * Get builds a key and looks it up; on a miss Render places the layout's runs on one SDL surface
 * and makes a texture of it. The shared state is a recency list plus an index of iterators into
 * it, so the two must change together, with the byte total kept in step. Evict then trims from the
 * old end.
 */
#include "engine/ui/TextCache.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr int kMaxSide = 4096;

struct CacheState {
    size_t budget = TextCache::kDefaultBudget;
    size_t bytes = 0;
    size_t renders = 0;
    std::list<std::pair<std::string, std::shared_ptr<RenderedText>>> order;  // most recent first
    std::unordered_map<std::string, decltype(order)::iterator> index;
};

CacheState& State() {
    static CacheState s;
    return s;
}

std::string KeyOf(const TextSettings& s, std::optional<Color> over) {
    std::string k;
    // The override goes ahead of the bar, so a shadow drawn in 0,0,0 and the plain text with the
    // same settings get separate entries.
    if (over)
        k = std::to_string(ColorByte(over->r)) + "," + std::to_string(ColorByte(over->g)) + "," +
            std::to_string(ColorByte(over->b));
    return k + "|" + TextLayout::KeyOf(s);
}

std::shared_ptr<RenderedText> Render(const TextSettings& s, std::optional<Color> over) {
    auto out = std::make_shared<RenderedText>();
    out->layout = TextLayout::Layout(s);
    // A block is at most kMaxSide pixels a side (what any backend can hold as one texture); a longer
    // text is cut there rather than failing to draw at all.
    out->width = std::min(kMaxSide, static_cast<int>(std::ceil(out->layout->width)));
    out->height = std::min(kMaxSide, static_cast<int>(std::ceil(out->layout->height)));
    // An empty block keeps its layout but has no texture and weighs 0 bytes. Get stores it like
    // the others, so asking again does not render again.
    if (out->width <= 0 || out->height <= 0) return out;
    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, out->width, out->height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!block) return out;
    SDL_FillRect(block, nullptr, 0);
    for (const PlacedRun& run : out->layout->runs) {
        if (run.sprite || run.text.empty()) continue;
        Font& font = FontLibrary::Get(run.size, run.bold);
        SDL_Surface* piece = font.Render(run.text, over.value_or(run.color));
        if (!piece) continue;
        // Copies the glyph pixels with their alpha as they are. Blending onto the transparent
        // block would darken the soft edges towards black.
        SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
        SDL_Rect dst{static_cast<int>(std::lround(run.x)), static_cast<int>(std::lround(run.y)), piece->w,
                     piece->h};
        SDL_BlitSurface(piece, nullptr, block, &dst);
        SDL_FreeSurface(piece);
    }
    // The surface decides the weight: what the block really holds, not what the text asked for.
    out->bytes = static_cast<size_t>(block->pitch) * static_cast<size_t>(block->h);
    std::vector<uint8_t> rgba(static_cast<size_t>(out->width) * out->height * 4);
    // Goes row by row because the surface's pitch may be wider than width * 4, while the texture's
    // pixels are packed tight.
    for (int y = 0; y < block->h; ++y)
        std::memcpy(rgba.data() + static_cast<size_t>(y) * out->width * 4,
                    static_cast<const uint8_t*>(block->pixels) + static_cast<size_t>(y) * block->pitch,
                    static_cast<size_t>(out->width) * 4);
    SDL_FreeSurface(block);
    out->texture = Texture::FromPixels(out->width, out->height, std::move(rgba));
    return out;
}

void Evict(CacheState& c) {
    // The newest entry stays even when it is over budget alone: a 4096 x 4096 block weighs 64 MiB
    // against the default 48 MiB, and goes once another block is added in front of it.
    while (c.bytes > c.budget && c.order.size() > 1) {
        c.bytes -= c.order.back().second->bytes;
        // The index entry goes first, as its key is read from the list node that pop_back
        // destroys.
        c.index.erase(c.order.back().first);
        c.order.pop_back();
    }
}

}  // namespace

std::shared_ptr<RenderedText> TextCache::Get(const TextSettings& s, std::optional<Color> over) {
    CacheState& c = State();
    std::string key = KeyOf(s, over);
    auto it = c.index.find(key);
    if (it != c.index.end()) {
        // Splicing moves the node without invalidating its iterator, so the index needs no update.
        // Callers share ownership, so a block they hold outlives its eviction.
        c.order.splice(c.order.begin(), c.order, it->second);
        return it->second->second;
    }
    auto entry = Render(s, over);
    ++c.renders;
    c.bytes += entry->bytes;
    c.order.emplace_front(key, entry);
    c.index.emplace(std::move(key), c.order.begin());
    Evict(c);
    return entry;
}

bool TextCache::Has(const TextSettings& s, std::optional<Color> over) {
    return State().index.count(KeyOf(s, over)) > 0;
}

void TextCache::SetBudget(size_t bytes) {
    State().budget = bytes;
    Evict(State());
}

size_t TextCache::Bytes() {
    return State().bytes;
}
size_t TextCache::Count() {
    return State().order.size();
}
size_t TextCache::Renders() {
    return State().renders;
}

void TextCache::Reset() {
    CacheState& c = State();
    c.order.clear();
    c.index.clear();
    c.bytes = 0;
    c.renders = 0;
    c.budget = kDefaultBudget;
}

}  // namespace engine
