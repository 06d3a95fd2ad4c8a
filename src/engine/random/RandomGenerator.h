#pragma once
// A small seeded random generator (PCG32). The same seed gives the same sequence on every machine,
// so modules that need their own stream (a mini-game's spawns, a test) own one of these.

#include <cstdint>

namespace engine {

class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextUInt();
    // [min, max). When max <= min: min when equal, else the mirrored range (max, min].
    int Range(int min, int max);
    // [min, max], both ends included (either order).
    float Range(float min, float max);
    float Value();  // [0, 1], both ends included
    bool Chance(float probability) { return Value() < probability; }

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 1;
};

}  // namespace engine
