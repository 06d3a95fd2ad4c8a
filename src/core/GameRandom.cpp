/*
 * Keeps one mt19937 for the process, created by Seed or, failing that, from the steady clock at
 * the first draw.
 */
#include "core/GameRandom.h"

#include <chrono>
#include <optional>

namespace {

std::optional<std::mt19937>& Source() {
    static std::optional<std::mt19937> rd;
    return rd;
}

}  // namespace

std::mt19937& GameRandom::Engine() {
    auto& rd = Source();
    if (!rd) {
        auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        rd.emplace(static_cast<uint32_t>(ticks));
    }
    return *rd;
}

int GameRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
    return pick(Engine());
}

void GameRandom::Seed(uint32_t seed) {
    Source().emplace(seed);
}

void GameRandom::Reset() {
    Source().reset();
}
