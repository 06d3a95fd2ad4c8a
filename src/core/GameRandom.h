#pragma once
// The one seedable source of game randomness used by the core helpers (weighted picks, shuffles).
// Seeded from the device clock at first use unless a test seeds it.

#include <cstdint>
#include <random>

class GameRandom {
public:
    static int Range(int minInclusive, int maxExclusive);  // minInclusive when the range is empty
    static std::mt19937& Engine();
    static void Seed(uint32_t seed);
    static void Reset();  // forget the seed: the next use seeds from the clock again
};
