#include "engine/render/SoftStretch.h"

namespace engine {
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

void SoftStretch::Steps(int src, int dst, int& start, int& step) {
    step = static_cast<int>((static_cast<uint32_t>(src) << 16) / static_cast<uint32_t>(dst));
    // The first output centre (0.5) in source pixels, rounded, less half a pixel.
    start = static_cast<int>((static_cast<int64_t>(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
}

SoftStretch::Tap SoftStretch::At(int start, int step, int i, int count) {
    int fp = start + i * step;
    if (fp < 0) return {0, 0, 0};
    int index = fp >> 16;
    if (index > count - 2) return {count - 1, count - 1, 0};
    return {index, index + 1, static_cast<unsigned>(fp >> 9) & 127u};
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

void SoftStretch::Row(int y, int x0, int n, uint32_t* out) const {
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

}  // namespace engine
