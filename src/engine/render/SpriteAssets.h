#pragma once
// Sprites by address: a PNG under the asset folder (addresses map as in Assets::Resolve; ".png" is
// added when the address has no extension). Loads complete on a later frame on the main thread
// (Pump hooks itself into the EarlyUpdate frame phase while loads are pending); sprites are cached
// and never released. Assets::Load<Sprite> works too (Render::Init registers the kind), except that
// it never calls back for a missing file.
// An address without a readable image yields a placeholder sprite, with one log line per address.
// An address outside the asset folder is refused: one log line and no callback.

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteAssets {
public:
    using Callback = std::function<void(std::shared_ptr<const Sprite>)>;
    static void Load(const std::string& address, Callback done);
    // The sprite now (decoding it on first use); null only for a refused address.
    static std::shared_ptr<const Sprite> Decode(const std::string& address);

    // The sprite of encoded image bytes (the decoder registered with Assets).
    static std::shared_ptr<const Sprite> FromBytes(const std::string& bytes, const std::string& address);
    static void RegisterKind();  // makes Assets::Load<Sprite> decode through FromBytes

    static void Pump();   // runs the completions that are due
    static void Reset();  // drops cache and pending loads
};

}  // namespace engine
