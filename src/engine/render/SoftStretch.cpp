#include "engine/render/SoftStretch.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
#if !defined(__SSE2__)
namespace {

// The four channels of a pixel in 16-bit lanes.
uint64_t Spread(uint32_t p) {
    return (p & 0xffu) | static_cast<uint64_t>((p >> 8) & 0xffu) << 16 | static_cast<uint64_t>((p >> 16) & 0xffu) << 32 |
           static_cast<uint64_t>(p >> 24) << 48;
}

// Two spread sums (each lane at most 255 * 128) weighted 128 - f and f, shifted back to bytes; the
// lanes go in 32 bits for this, red and blue in one word, green and alpha in another.
uint32_t Mix(uint64_t v0, uint64_t v1, unsigned f) {
    constexpr uint64_t kLow = 0x0000ffff0000ffffull;
    uint64_t even = (128 - f) * (v0 & kLow) + f * (v1 & kLow);
    uint64_t odd = (128 - f) * ((v0 >> 16) & kLow) + f * ((v1 >> 16) & kLow);
    return static_cast<uint32_t>((even >> 14) & 0xff) | static_cast<uint32_t>((odd >> 14) & 0xff) << 8 |
           static_cast<uint32_t>((even >> 46) & 0xff) << 16 | static_cast<uint32_t>((odd >> 46) & 0xff) << 24;
}

}  // namespace
#endif

void SoftStretch::Steps(int src, int dst, int& start, int& step) {
    step = static_cast<int>((static_cast<uint32_t>(src) << 16) / static_cast<uint32_t>(dst));
    // The first output centre (0.5) in source pixels, rounded, less half a pixel.
    start = static_cast<int>((static_cast<int64_t>(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
}

SoftStretch::Tap SoftStretch::At(int start, int step, int i, int count) {
    int fp = start + i * step;
    if (fp < 0) return {0, 0, 0, 128};
    int index = fp >> 16;
    if (index > count - 2) return {count - 1, count - 1, 0, 128};
    unsigned frac = static_cast<unsigned>(fp >> 9) & 127u;
    return {index, index + 1, frac, frac << 16 | (128 - frac)};
}

SoftStretch::SoftStretch(const uint8_t* pixels, int pitch, const SDL_Rect& src, int w, int h)
    : base_(pixels + static_cast<ptrdiff_t>(src.y) * pitch + static_cast<ptrdiff_t>(src.x) * 4),
      pitch_(pitch),
      rows_(src.h),
      height_(h) {
    int colStart = 0, colStep = 0;
    Steps(src.w, w, colStart, colStep);
    Steps(src.h, h, rowStart_, rowStep_);
    cols_.reserve(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) cols_.push_back(At(colStart, colStep, x, src.w));
}

#if defined(__SSE2__)

namespace {

// Pixel pairs as SDL's SSE2 path works them: 16-bit lanes, rows mixed by mullo, columns by madd
// against (128 - frac, frac), 14 bits shifted off.
__m128i MixRows(__m128i p0, __m128i p1, __m128i w0, __m128i w1) {  // two pixels in the low 64 bits each
    __m128i zero = _mm_setzero_si128();
    return _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p0, zero), w0), _mm_mullo_epi16(_mm_unpacklo_epi8(p1, zero), w1));
}

__m128i MixColumns(__m128i left, __m128i right, uint32_t weights) {  // a mixed pixel in the low 64 bits each
    return _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(left, right), _mm_set1_epi32(static_cast<int>(weights))), 14);
}

uint32_t Pack(__m128i sums) {
    __m128i p = _mm_packs_epi32(sums, sums);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(p, p)));
}

}  // namespace

void SoftStretch::Row(int y, int x0, int n, uint32_t* out) const {
    if (n <= 0) return;
    Tap row = At(rowStart_, rowStep_, y, rows_);
    const auto* r0 = reinterpret_cast<const uint32_t*>(base_ + static_cast<ptrdiff_t>(row.first) * pitch_);
    const auto* r1 = reinterpret_cast<const uint32_t*>(base_ + static_cast<ptrdiff_t>(row.second) * pitch_);
    __m128i w0 = _mm_set1_epi16(static_cast<short>(128 - row.frac)), w1 = _mm_set1_epi16(static_cast<short>(row.frac));
    const Tap* cols = cols_.data() + x0;
    int lo = cols[0].first, hi = cols[n - 1].second;
    if (hi - lo + 1 < n) {
        // Fewer source columns than output pixels (a stretch wider than its source): each column's
        // two rows are mixed once.
        mixed_.resize(static_cast<size_t>(hi - lo + 2));
        for (int c = lo; c <= hi; c += 2) {
            // Two columns at a time; the last one alone, as the row ends there (no read past it).
            bool last = c == hi;
            __m128i a = last ? _mm_cvtsi32_si128(static_cast<int>(r0[c]))
                             : _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0 + c));
            __m128i b = last ? _mm_cvtsi32_si128(static_cast<int>(r1[c]))
                             : _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1 + c));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(mixed_.data() + (c - lo)), MixRows(a, b, w0, w1));
        }
        const uint64_t* m = mixed_.data() - lo;
        for (int x = 0; x < n; ++x) {
            const Tap& c = cols[x];
            __m128i left = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(m + c.first));
            __m128i right = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(m + c.second));
            out[x] = Pack(MixColumns(left, right, c.weights));
        }
        return;
    }
    for (int x = 0; x < n; ++x) {
        const Tap& c = cols[x];
        __m128i a = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(r0[c.first])),
                                       _mm_cvtsi32_si128(static_cast<int>(r0[c.second])));
        __m128i b = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(r1[c.first])),
                                       _mm_cvtsi32_si128(static_cast<int>(r1[c.second])));
        __m128i v = MixRows(a, b, w0, w1);
        out[x] = Pack(MixColumns(v, _mm_srli_si128(v, 8), c.weights));
    }
}

#else

void SoftStretch::Row(int y, int x0, int n, uint32_t* out) const {
    if (n <= 0) return;
    Tap row = At(rowStart_, rowStep_, y, rows_);
    const auto* r0 = reinterpret_cast<const uint32_t*>(base_ + static_cast<ptrdiff_t>(row.first) * pitch_);
    const auto* r1 = reinterpret_cast<const uint32_t*>(base_ + static_cast<ptrdiff_t>(row.second) * pitch_);
    uint64_t w0 = 128 - row.frac, w1 = row.frac;
    for (int x = 0; x < n; ++x) {
        const Tap& c = cols_[static_cast<size_t>(x0 + x)];
        uint64_t v0 = w0 * Spread(r0[c.first]) + w1 * Spread(r1[c.first]);
        uint64_t v1 = w0 * Spread(r0[c.second]) + w1 * Spread(r1[c.second]);
        out[x] = Mix(v0, v1, c.frac);
    }
}

#endif

}  // namespace engine
