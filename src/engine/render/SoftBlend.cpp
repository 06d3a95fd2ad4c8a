/*
 * Blends solid colours and same-sized pictures into a four-byte-per-pixel surface, one row at a
 * time, keeping no state between calls. Fill and Copy walk the rows of their rectangle and hand
 * each to a row routine, with Copy choosing between plain, modulating and blending ones. The row
 * routines exist twice, for SSE2 and in plain C++, with the same integer rounding. Nothing here
 * checks bounds while writing, so a rectangle has to go through Cut, or be known to fit, before it
 * is drawn.
 */
#include "engine/render/SoftBlend.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// The pitch counts bytes and x counts pixels, so y is applied to the byte pointer and x only after
// the cast to words.
uint32_t* Row(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch) + x;
}

// Pixels as little-endian words: r in bits 0-7, g 8-15, b 16-23, a 24-31. Red and blue are worked
// in one word (their products keep to their own 16 bits).
uint32_t AlphaBlend(uint32_t s, uint32_t d) {
    // The two early returns matter for exactness: shifting by 8 divides by 256, so a weight of 255
    // would turn a channel of 255 into 254. In between, with a = 128, a source channel of 200 over
    // 100 gives 100 + 49 = 149, and an opaque target's alpha becomes 127 + 126 = 253.
    uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    uint32_t ia = 255 - a;
    uint32_t rb = (((s & 0xff00ffu) * a >> 8) & 0xff00ffu) + (((d & 0xff00ffu) * ia >> 8) & 0xff00ffu);
    uint32_t g = (((s >> 8) & 0xffu) * a >> 8) + (((d >> 8) & 0xffu) * ia >> 8);
    uint32_t al = (a * 255 >> 8) + ((d >> 24) * ia >> 8);
    return rb | g << 8 | al << 24;
}

#if defined(__SSE2__)

// Four pixels at a time in 16-bit lanes; x / 255 exactly as (x * 0x8081) >> 23 for x <= 255 * 255.
__m128i Div255(__m128i x) {
    // The high half of the product is already shifted by 16, so 7 more make 23. For 12700 this
    // gives 49, as 12700 / 255 does. The multiply must be the unsigned one, since both 0x8081 and
    // the larger products have the top bit set.
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Each pixel's lane 3 (its alpha) in all four of its lanes.
__m128i AlphaLanes(__m128i v) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

const __m128i kAlphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
const __m128i k255 = _mm_set1_epi16(255);

// s * a >> 8 (alpha: s * 255 >> 8) plus d * (255 - a) >> 8, for two pixels.
__m128i AlphaBlend2(__m128i s, __m128i d) {
    __m128i a = AlphaLanes(s);
    // The alpha lane is weighted by 255 instead of by the alpha itself, matching the separate
    // alpha term in AlphaBlend. Products reach at most 255 * 255 = 65025, so the low 16 bits hold
    // them whole.
    __m128i weight = _mm_or_si128(_mm_andnot_si128(kAlphaLane, a), kAlphaLane);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, weight), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(k255, a)), 8));
}

void BlendRow(const uint32_t* s, uint32_t* d, int n) {
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(255);
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        __m128i a = _mm_srli_epi32(sp, 24);
        __m128i clear = _mm_cmpeq_epi32(a, zero), full = _mm_cmpeq_epi32(a, opaque);
        int clearMask = _mm_movemask_epi8(clear), fullMask = _mm_movemask_epi8(full);
        // Groups that are wholly transparent or wholly opaque are settled without reading the
        // target.
        if (clearMask == 0xffff) continue;
        if (fullMask == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), sp);
            continue;
        }
        __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        __m128i out = _mm_packus_epi16(AlphaBlend2(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero)),
                                       AlphaBlend2(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero)));
        // In a mixed group the blend has also run on pixels of alpha 255 and 0, where it can come
        // out one too low. The masks put back the source and target pixels there, as AlphaBlend's
        // early returns do.
        out = _mm_or_si128(_mm_and_si128(full, sp), _mm_andnot_si128(full, out));
        out = _mm_or_si128(_mm_and_si128(clear, dp), _mm_andnot_si128(clear, out));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), out);
    }
    // The last one to three pixels; with n = 10 the loop above does 0 to 7 and this one 8 and 9.
    for (; x < n; ++x)
        if (s[x] >> 24) d[x] = AlphaBlend(s[x], d[x]);
}

// The modulating blit without its branches: a modulation of 255, or a premultiplication by an
// alpha of 255, leaves a channel as it is (x * 255 / 255 == x), and a source alpha of 0 leaves the
// target pixel (0 + 255 * d / 255).
__m128i Modulate2(__m128i s, __m128i d, __m128i mod) {
    // Modulation has to come first, because the alpha spread on the next line must be the
    // modulated one: it weights both the colour and the target. With source alpha 255, mod.a = 128
    // and no colour change, a channel of 200 over 100 gives 100 + 49 = 149.
    s = Div255(_mm_mullo_epi16(s, mod));
    __m128i a = AlphaLanes(s);
    s = Div255(_mm_mullo_epi16(s, _mm_or_si128(_mm_andnot_si128(kAlphaLane, a), kAlphaLane)));
    return _mm_add_epi16(s, Div255(_mm_mullo_epi16(d, _mm_sub_epi16(k255, a))));
}

void ModulateRow(const uint32_t* s, uint32_t* d, int n, SDL_Color m) {
    const __m128i zero = _mm_setzero_si128();
    // The AND of the three is 255 only when each of them is 255.
    bool colour = (m.r & m.g & m.b) != 255;
    __m128i mod = colour ? _mm_set_epi16(m.a, m.b, m.g, m.r, m.a, m.b, m.g, m.r)
                         : _mm_set_epi16(m.a, 255, 255, 255, m.a, 255, 255, 255);
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(sp, 24), zero)) == 0xffff) continue;
        __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        __m128i out = _mm_packus_epi16(Modulate2(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), mod),
                                       Modulate2(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), mod));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), out);
    }
    for (; x < n; ++x) {
        // A lone pixel goes through the same arithmetic in the low half of the register, so
        // results don't depend on where a row's groups of four end.
        __m128i out = Modulate2(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(s[x])), zero),
                                _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(d[x])), zero), mod);
        d[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(out, out)));
    }
}

// d * (255 - a) / 255 plus the premultiplied colour.
void FillRow(uint32_t* d, int n, Color32 c) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - c.a));
    // The premultiplied colour is the same for the whole row, so it is divided once here. Each
    // term is at most c.a and the kept target part at most 255 - c.a, so their sum fits a byte.
    const short r = static_cast<short>(c.r * c.a / 255), g = static_cast<short>(c.g * c.a / 255),
                b = static_cast<short>(c.b * c.a / 255), a = static_cast<short>(c.a);
    const __m128i add = _mm_set_epi16(a, b, g, r, a, b, g, r);
    auto two = [&](__m128i v) { return _mm_add_epi16(Div255(_mm_mullo_epi16(v, keep)), add); };
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x),
                         _mm_packus_epi16(two(_mm_unpacklo_epi8(v, zero)), two(_mm_unpackhi_epi8(v, zero))));
    }
    for (; x < n; ++x) {
        __m128i v = two(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(d[x])), zero));
        d[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(v, v)));
    }
}

#else

void BlendRow(const uint32_t* s, uint32_t* d, int n) {
    for (int x = 0; x < n; ++x)
        if (s[x] >> 24) d[x] = AlphaBlend(s[x], d[x]);
}

// The modulating blit: the colour and alpha modulations (each only when not 255), the colour
// premultiplied by the alpha when it is below 255, then src + (255 - a) * dst / 255 per channel.
void ModulateRow(const uint32_t* src, uint32_t* dst, int n, SDL_Color mod) {
    bool colour = (mod.r & mod.g & mod.b) != 255;
    const auto* s = reinterpret_cast<const uint8_t*>(src);
    auto* d = reinterpret_cast<uint8_t*>(dst);
    for (int x = 0; x < n; ++x, s += 4, d += 4) {
        // Testing the modulated alpha also skips pixels that only become transparent through
        // mod.a, such as 1 * 128 / 255 = 0.
        unsigned a = s[3] * mod.a / 255u;
        if (a == 0) continue;
        unsigned r = colour ? s[0] * mod.r / 255u : s[0], g = colour ? s[1] * mod.g / 255u : s[1],
                 b = colour ? s[2] * mod.b / 255u : s[2];
        if (a < 255) r = r * a / 255, g = g * a / 255, b = b * a / 255;
        unsigned ia = 255 - a;
        d[0] = static_cast<uint8_t>(r + ia * d[0] / 255);
        d[1] = static_cast<uint8_t>(g + ia * d[1] / 255);
        d[2] = static_cast<uint8_t>(b + ia * d[2] / 255);
        d[3] = static_cast<uint8_t>(a + ia * d[3] / 255);
    }
}

void FillRow(uint32_t* dst, int n, Color32 c) {
    unsigned ia = 255u - c.a;
    const unsigned add[4] = {c.r * c.a / 255u, c.g * c.a / 255u, c.b * c.a / 255u, c.a};
    auto* d = reinterpret_cast<uint8_t*>(dst);
    for (int x = 0; x < n; ++x, d += 4)
        for (int k = 0; k < 4; ++k) d[k] = static_cast<uint8_t>(d[k] * ia / 255 + add[k]);
}

#endif

const uint32_t* SourceRow(const uint8_t* src, int pitch, SDL_Point from, int y) {
    return reinterpret_cast<const uint32_t*>(src + static_cast<ptrdiff_t>(from.y + y) * pitch) + from.x;
}

}  // namespace

void SoftBlend::Fill(SDL_Surface* target, const SDL_Rect& rect, Color32 c) {
    for (int y = 0; y < rect.h; ++y) FillRow(Row(target, rect.x, rect.y + y), rect.w, c);
}

void SoftBlend::Copy(const uint8_t* src, int pitch, SDL_Point from, SDL_Surface* target, const SDL_Rect& to,
                     SDL_Color mod, bool opaque) {
    // Modulation is tested before `opaque`, since an opaque picture drawn with mod.a below 255
    // still has to be blended.
    bool modulated = (mod.r & mod.g & mod.b) != 255 || mod.a != 255;
    for (int y = 0; y < to.h; ++y) {
        const uint32_t* s = SourceRow(src, pitch, from, y);
        uint32_t* d = Row(target, to.x, to.y + y);
        if (modulated) {
            ModulateRow(s, d, to.w, mod);
        } else if (opaque) {
            // Gives what BlendRow would for pixels of alpha 255, without looking at them; a wrong
            // `opaque` would copy transparent pixels over the target.
            std::memcpy(d, s, static_cast<size_t>(to.w) * 4);
        } else {
            BlendRow(s, d, to.w);
        }
    }
}

bool SoftBlend::Cut(SDL_Rect& to, SDL_Point& from, const SDL_Rect& bounds) {
    SDL_Rect cut;
    // On false, `to` and `from` are left unchanged.
    if (!SDL_IntersectRect(&to, &bounds, &cut)) return false;
    // These need the old `to`, so it is replaced last. A 20 wide picture at x = -5 cut to bounds
    // starting at 0 becomes 15 wide at x = 0, and from.x grows by 5.
    from.x += cut.x - to.x;
    from.y += cut.y - to.y;
    to = cut;
    return true;
}

}  // namespace engine
