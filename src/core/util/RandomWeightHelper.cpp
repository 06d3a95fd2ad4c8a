/*
 * RandomWeight draws r below the sum from Total and PickAt turns it into an index. Both must
 * ignore the same weights, or a draw could run past the last running sum and give nothing.
 */
#include "core/util/RandomWeightHelper.h"

#include <climits>
#include <cstdint>

#include "engine/random/Random.h"

long long RandomWeightHelper::Total(std::span<const int> weightList) {
    long long total = 0;
    for (int w : weightList) {
        if (w > 0) total += w;
    }
    return total;
}

// For weights 2, 0, 3 the total is 5: r of 0 or 1 gives index 0, and 2 to 4 gives index 2.
std::optional<int> RandomWeightHelper::PickAt(std::span<const int> weightList, long long r) {
    long long sum = 0;
    for (size_t i = 0; i < weightList.size(); ++i) {
        if (weightList[i] <= 0) continue;
        sum += weightList[i];
        if (sum > r) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<int> RandomWeightHelper::RandomWeight(std::span<const int> weightList) {
    long long total = Total(weightList);
    if (total <= 0) return std::nullopt;
    long long r = 0;
    if (total <= INT_MAX) {
        r = engine::Random::Range(0, static_cast<int>(total));
    } else {
        auto& source = engine::Random::Source();
        // Range takes int bounds, so a larger total is served by joining two 32-bit draws and
        // reducing them below it.
        uint64_t wide = (static_cast<uint64_t>(source.NextUInt()) << 32) | source.NextUInt();
        r = static_cast<long long>(wide % static_cast<uint64_t>(total));
    }
    return PickAt(weightList, r);
}
