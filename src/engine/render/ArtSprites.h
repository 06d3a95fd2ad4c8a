#pragma once
// Sprites drawn from the art map, for addresses that have no image file. The recipe is looked up
// and painted on the asset workers (the "art" lane, one piece at a time, so the fonts are never
// shared between threads); the frame thread only hands out the finished sprite. Each address is
// painted once and cached for the run; requests for an address on its way join that one paint.
//   - no recipe: the flat placeholder, with one warning per address per run;
//   - no colour-emoji font: placeholders for every recipe, with one log line per run;
//   - bad entries in the art map: one error per entry at the first load; the rest is used.
// The map is <asset root>/art/artmap.json unless Configure names another.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

class ArtSprites {
public:
    static constexpr const char* kMapAddress = "art/artmap.json";

    using Callback = std::function<void(std::shared_ptr<const Sprite>)>;
    static void Load(const std::string& address, Callback done);
    // The finished sprite of an address (painted or placeholder), or null when none is yet.
    static std::shared_ptr<const Sprite> Cached(const std::string& address);

    // Another map file or emoji family (tests); empty keeps the default. Drops the cache.
    static void Configure(const std::filesystem::path& mapFile, const std::string& emojiFamily = {});

    struct Stats {
        size_t painted = 0;       // recipes painted this run
        size_t placeholders = 0;  // addresses answered with a placeholder
        size_t bytes = 0;         // pixel memory of the painted textures
    };
    static Stats GetStats();

    static void Reset();  // waits for painting under way, drops cache, fonts and map
};

}  // namespace engine
