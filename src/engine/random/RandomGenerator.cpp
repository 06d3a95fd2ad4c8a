/*
 * Steps a 64-bit state by a multiply and an add, and scrambles each old state into the 32 bits
 * that the integer and float draws use.
 */
#include "engine/random/RandomGenerator.h"

namespace engine {

void RandomGenerator::Seed(uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the state to run through its full period.
    inc_ = (seed << 1u) | 1u;
    NextUInt();
    state_ += seed ^ 0x853c49e6748fea9bULL;
    NextUInt();
}

uint32_t RandomGenerator::NextUInt() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int RandomGenerator::Range(int min, int max) {
    // Must come first: a span of 0 would divide by zero below.
    if (max == min) return min;
    bool mirrored = max < min;
    auto span = static_cast<uint32_t>(mirrored ? int64_t{min} - max : int64_t{max} - min);
    // Unbiased bounded draw (rejects the few values that would favour the low end).
    uint32_t threshold = (0u - span) % span;
    uint32_t r = NextUInt();
    while (r < threshold) r = NextUInt();
    auto offset = static_cast<int64_t>(r % span);
    // Range(5, 2) has span 3 and gives 5, 4 or 3.
    return static_cast<int>(mirrored ? int64_t{min} - offset : int64_t{min} + offset);
}

float RandomGenerator::Value() {
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
}

float RandomGenerator::Range(float min, float max) {
    float v = min + (max - min) * Value();
    // Rounding must not step outside the inclusive range.
    float lo = min < max ? min : max;
    float hi = min < max ? max : min;
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace engine
