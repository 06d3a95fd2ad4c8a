#pragma once
// Engine-internal: SDL's linear stretch (SDL_SoftStretchLinear, as its SSE2 path computes it) of a
// part of an RGBA32 picture, made a row at a time, so a scaled copy needs no image of its own.
// Each output pixel's centre is mapped back into the source in 16.16 fixed point (the step
// src / dst, the start rounded as SDL rounds it); the two source rows and columns around it are
// weighted by 7-bit fractions, the rows first, both sums kept whole and shifted by 14 bits at the
// end. Output pixels whose centre falls before the first source pixel's or past the last one's take
// that edge pixel alone.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class SoftStretch {
public:
    // `src` lies inside the picture (`pixels`, rows `pitch` bytes apart); the output is w x h.
    SoftStretch(const uint8_t* pixels, int pitch, const SDL_Rect& src, int w, int h);
    int width() const { return static_cast<int>(cols_.size()); }
    int height() const { return height_; }
    // Output pixels x0 .. x0 + n - 1 of row y.
    void Row(int y, int x0, int n, uint32_t* out) const;

private:
    struct Tap {
        int first, second;  // source columns (or rows) weighted 128 - frac and frac
        unsigned frac;
        uint32_t weights;  // 128 - frac in the low half, frac in the high
    };
    static Tap At(int start, int step, int i, int count);
    static void Steps(int src, int dst, int& start, int& step);

    const uint8_t* base_;  // the source part's first pixel
    int pitch_, rows_, height_, rowStart_, rowStep_;
    std::vector<Tap> cols_;
    mutable std::vector<uint64_t> mixed_;  // a row's columns, its two rows mixed
};

}  // namespace engine
