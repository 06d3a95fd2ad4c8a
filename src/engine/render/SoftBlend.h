#pragma once
// Engine-internal: the software renderer's hot drawing, done by us on its RGBA32 surface (bytes
// r, g, b, a) with SDL's own arithmetic, so the pixels are the ones SDL's software renderer gives:
//   Fill   a translucent fill: each channel d * (255 - a) / 255 plus the colour premultiplied by
//          a / 255 (alpha: plus a), as SDL's blended fill of a four-byte surface with alpha does.
//   Copy   a blended copy of a same-sized picture: without modulation SDL's per-pixel alpha blit
//          (alpha 0 leaves the pixel, 255 copies it, else s * a / 256 + d * (255 - a) / 256 per
//          channel, both shifted, alpha weighted by 255); with a colour or alpha modulation SDL's
//          generated modulating blit (each step divided by 255, the colour premultiplied).
// Both take rectangles already cut to the target and its clip. A fully transparent source pixel
// leaves the target as it is in both blends, so runs of them are skipped.

#include <SDL.h>

#include <cstdint>

#include "engine/render/Color.h"

namespace engine {

class SoftBlend {
public:
    // Blends `color` (its alpha below 255) over `rect` of `target`.
    static void Fill(SDL_Surface* target, const SDL_Rect& rect, Color32 color);
    // Blends the `to.w` x `to.h` pixels of `src` (rows `pitch` bytes apart) at `from` onto `target`
    // at `to`, modulated by `mod`. `opaque` says every source pixel has alpha 255.
    static void Copy(const uint8_t* src, int pitch, SDL_Point from, SDL_Surface* target, const SDL_Rect& to,
                     SDL_Color mod, bool opaque = false);

    // Cuts `to` (a copy of a picture placed at `to`) to `bounds`, moving `from` (the picture's pixel
    // drawn at to.x, to.y) with it; false when nothing is left.
    static bool Cut(SDL_Rect& to, SDL_Point& from, const SDL_Rect& bounds);
};

}  // namespace engine
