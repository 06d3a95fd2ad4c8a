/*
 * Holds the one generator behind Random, built on first use from two 32-bit system draws joined
 * into a 64-bit seed.
 */
#include "engine/random/Random.h"

#include <random>

namespace engine {
namespace {
uint64_t SystemSeed() {
    std::random_device device;
    return (uint64_t{device()} << 32) | device();
}
}  // namespace

RandomGenerator& Random::Source() {
    static RandomGenerator source(SystemSeed());
    return source;
}

void Random::Reset() {
    Source().Seed(SystemSeed());
}

}  // namespace engine
