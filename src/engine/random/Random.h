#pragma once
// The engine's shared random source. Seeded from the system at start; InitState makes a run
// repeatable (tests, replays). Modules that need a stream of their own use RandomGenerator.

#include <cstdint>

#include "engine/random/RandomGenerator.h"

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed) { Source().Seed(seed); }
    static int Range(int min, int max) { return Source().Range(min, max); }        // [min, max)
    static float Range(float min, float max) { return Source().Range(min, max); }  // [min, max]
    static float value() { return Source().Value(); }                              // [0, 1]
    static RandomGenerator& Source();
    static void Reset();  // a fresh seed from the system
};

}  // namespace engine
