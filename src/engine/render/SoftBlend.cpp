#include "engine/render/SoftBlend.h"

#include <cstring>

namespace engine {
namespace {

uint32_t* Row(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch) + x;
}

// Pixels as little-endian words: r in bits 0-7, g 8-15, b 16-23, a 24-31. Red and blue are worked
// in one word (their products keep to their own 16 bits).
uint32_t AlphaBlend(uint32_t s, uint32_t d) {
    uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    uint32_t ia = 255 - a;
    uint32_t rb = (((s & 0xff00ffu) * a >> 8) & 0xff00ffu) + (((d & 0xff00ffu) * ia >> 8) & 0xff00ffu);
    uint32_t g = (((s >> 8) & 0xffu) * a >> 8) + (((d >> 8) & 0xffu) * ia >> 8);
    uint32_t al = (a * 255 >> 8) + ((d >> 24) * ia >> 8);
    return rb | g << 8 | al << 24;
}

void CopyPlain(const uint8_t* src, int pitch, SDL_Point from, SDL_Surface* target, const SDL_Rect& to) {
    for (int y = 0; y < to.h; ++y) {
        const uint32_t* s = reinterpret_cast<const uint32_t*>(src + static_cast<ptrdiff_t>(from.y + y) * pitch) + from.x;
        uint32_t* d = Row(target, to.x, to.y + y);
        for (int x = 0; x < to.w; ++x) {
            uint32_t p = s[x];
            if (p >> 24) d[x] = AlphaBlend(p, d[x]);
        }
    }
}

// The modulating blit: the colour and alpha modulations (each only when not 255), the colour
// premultiplied by the alpha when it is below 255, then src + (255 - a) * dst / 255 per channel.
void CopyModulated(const uint8_t* src, int pitch, SDL_Point from, SDL_Surface* target, const SDL_Rect& to,
                   SDL_Color mod) {
    bool colour = (mod.r & mod.g & mod.b) != 255;
    uint8_t mr[256], mg[256], mb[256], ma[256];
    for (unsigned v = 0; v < 256; ++v) {
        mr[v] = static_cast<uint8_t>(colour ? v * mod.r / 255 : v);
        mg[v] = static_cast<uint8_t>(colour ? v * mod.g / 255 : v);
        mb[v] = static_cast<uint8_t>(colour ? v * mod.b / 255 : v);
        ma[v] = static_cast<uint8_t>(v * mod.a / 255);
    }
    for (int y = 0; y < to.h; ++y) {
        const uint8_t* s = src + static_cast<ptrdiff_t>(from.y + y) * pitch + static_cast<ptrdiff_t>(from.x) * 4;
        uint8_t* d = reinterpret_cast<uint8_t*>(Row(target, to.x, to.y + y));
        for (int x = 0; x < to.w; ++x, s += 4, d += 4) {
            unsigned a = ma[s[3]];
            if (a == 0) continue;
            unsigned r = mr[s[0]], g = mg[s[1]], b = mb[s[2]];
            if (a < 255) {
                r = r * a / 255, g = g * a / 255, b = b * a / 255;
                unsigned ia = 255 - a;
                d[0] = static_cast<uint8_t>(r + ia * d[0] / 255);
                d[1] = static_cast<uint8_t>(g + ia * d[1] / 255);
                d[2] = static_cast<uint8_t>(b + ia * d[2] / 255);
                d[3] = static_cast<uint8_t>(a + ia * d[3] / 255);
            } else {
                d[0] = static_cast<uint8_t>(r), d[1] = static_cast<uint8_t>(g), d[2] = static_cast<uint8_t>(b);
                d[3] = 255;
            }
        }
    }
}

}  // namespace

void SoftBlend::Fill(SDL_Surface* target, const SDL_Rect& rect, Color32 c) {
    unsigned a = c.a, ia = 255 - a;
    uint8_t keep[256];
    for (unsigned v = 0; v < 256; ++v) keep[v] = static_cast<uint8_t>(v * ia / 255);
    const uint8_t add[4] = {static_cast<uint8_t>(c.r * a / 255), static_cast<uint8_t>(c.g * a / 255),
                            static_cast<uint8_t>(c.b * a / 255), c.a};
    for (int y = 0; y < rect.h; ++y) {
        uint8_t* d = reinterpret_cast<uint8_t*>(Row(target, rect.x, rect.y + y));
        for (int x = 0; x < rect.w; ++x, d += 4) {
            d[0] = static_cast<uint8_t>(keep[d[0]] + add[0]);
            d[1] = static_cast<uint8_t>(keep[d[1]] + add[1]);
            d[2] = static_cast<uint8_t>(keep[d[2]] + add[2]);
            d[3] = static_cast<uint8_t>(keep[d[3]] + add[3]);
        }
    }
}

void SoftBlend::Copy(const uint8_t* src, int pitch, SDL_Point from, SDL_Surface* target, const SDL_Rect& to,
                     SDL_Color mod, bool opaque) {
    bool modulated = (mod.r & mod.g & mod.b) != 255 || mod.a != 255;
    if (!modulated && opaque) {
        for (int y = 0; y < to.h; ++y)
            std::memcpy(Row(target, to.x, to.y + y), src + static_cast<ptrdiff_t>(from.y + y) * pitch + from.x * 4,
                        static_cast<size_t>(to.w) * 4);
    } else if (!modulated) {
        CopyPlain(src, pitch, from, target, to);
    } else {
        CopyModulated(src, pitch, from, target, to, mod);
    }
}

bool SoftBlend::Cut(SDL_Rect& to, SDL_Point& from, const SDL_Rect& bounds) {
    SDL_Rect cut;
    if (!SDL_IntersectRect(&to, &bounds, &cut)) return false;
    from.x += cut.x - to.x;
    from.y += cut.y - to.y;
    to = cut;
    return true;
}

}  // namespace engine
