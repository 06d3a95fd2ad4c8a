#pragma once
// Rendered UI strings, kept by font size, weight, colour, wrap width, alignment and text in an LRU
// bounded by bytes. An entry's size is taken from its rendered surface (pitch x height), so one long
// paragraph weighs what it really costs. Each entry is a texture of the whole laid-out block.

#include <cstddef>
#include <memory>
#include <optional>

#include "engine/render/Texture.h"
#include "engine/ui/TextLayout.h"

namespace engine {

struct RenderedText {
    int width = 0, height = 0;
    size_t bytes = 0;
    std::shared_ptr<const Texture> texture;  // null for an empty block or without a font face
    std::shared_ptr<const TextLayoutResult> layout;
};

class TextCache {
public:
    static constexpr size_t kDefaultBudget = 48u << 20;
    // The block for `s`; with `colorOverride` every run is drawn in that colour (outlines, shadows).
    static std::shared_ptr<RenderedText> Get(const TextSettings& s, std::optional<Color> colorOverride = {});
    // Whether the block for `s` is rendered and kept (no render, no change of its place in the LRU).
    static bool Has(const TextSettings& s, std::optional<Color> colorOverride = {});
    static void SetBudget(size_t bytes);
    static size_t Bytes();
    static size_t Count();
    static size_t Renders();  // blocks rendered since Reset (cache misses)
    static void Reset();
};

}  // namespace engine
