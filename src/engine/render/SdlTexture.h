#pragma once
// Engine-internal: textures from SDL surfaces (SDL_ttf text, SDL_image decoding). Includes SDL, so
// only engine sources may include this header.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// Copies the surface's pixels, whatever its format, into a new texture. Null for an empty surface.
// A failure is logged, or only put in `error` when that is given (off the main thread).
std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* surface, std::string* error = nullptr);

}  // namespace engine
