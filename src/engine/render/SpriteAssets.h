#pragma once
// Sprites by address: a PNG under the asset folder (addresses map as in Assets::Resolve; ".png" is
// added when the address has no extension). Loads go through Assets: the read and the decode run on
// the asset workers, the callback runs on the main thread on a later frame, in request order for
// one address; sprites are cached and never released. The texture's pixels are uploaded by the
// renderer on the main thread at the first draw.
// An address with no image file is drawn from its recipe in the art map (ArtSprites); one whose
// file cannot be used (unreadable, not an image, or outside the asset folder) yields a placeholder
// sprite, with one log line per address.

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteAssets {
public:
    using Callback = std::function<void(std::shared_ptr<const Sprite>)>;
    static void Load(const std::string& address, Callback done);
    // The sprite if a load has brought it (or its placeholder) already; else null, and a load of
    // it starts (or joins the one on its way), so a caller that draws every frame (rich text's inline sprites) shows it
    // from a later frame on without waiting for the read.
    static std::shared_ptr<const Sprite> Peek(const std::string& address);

    // The sprite of encoded image bytes, or null with the reason in `error`. Safe on any thread.
    static std::shared_ptr<const Sprite> FromBytes(const std::string& bytes, const std::string& address,
                                                   std::string& error);
    static void RegisterKind();  // makes Assets::Load<Sprite> decode through FromBytes

    static void Reset();  // drops the placeholders
};

}  // namespace engine
