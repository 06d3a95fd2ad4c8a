#pragma once
// Rendered UI strings, kept by font size, weight, colour, wrap width, alignment and text in an LRU
// bounded by bytes. An entry's size is taken from its rendered surface (width x height x 4), so one
// long paragraph weighs what it really costs. The draw pass turns an entry's pixels into a texture
// once and keeps it in the entry.

#include <cstddef>
#include <memory>
#include <optional>

#include "engine/ui/TextLayout.h"

struct SDL_Surface;

namespace engine {

struct RenderedText {
    RenderedText() = default;
    ~RenderedText();
    RenderedText(const RenderedText&) = delete;
    RenderedText& operator=(const RenderedText&) = delete;

    int width = 0, height = 0;
    size_t bytes = 0;
    SDL_Surface* surface = nullptr;  // RGBA pixels of the block; may be released once a texture exists
    std::shared_ptr<void> texture;   // the draw backend's texture, made on first draw
    std::shared_ptr<const TextLayoutResult> layout;
};

class TextCache {
public:
    static constexpr size_t kDefaultBudget = 48u << 20;
    // The block for `s`; with `colorOverride` every run is drawn in that colour (outlines, shadows).
    static std::shared_ptr<RenderedText> Get(const TextSettings& s, std::optional<Color> colorOverride = {});
    static void SetBudget(size_t bytes);
    static size_t Bytes();
    static size_t Count();
    static size_t Renders();  // blocks rendered since Reset (cache misses)
    static void Reset();
};

}  // namespace engine
