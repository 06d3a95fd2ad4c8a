/*
 * Draws an index with a chance proportional to its weight: Total sets the range of the draw, and
 * PickAt walks the running sum to the number drawn. Both skip weights of zero or less, so they
 * agree on the range.
 */
#include "core/RandomWeightHelper.h"

#include "core/GameRandom.h"

long long RandomWeightHelper::Total(std::span<const int> weightList) {
    long long total = 0;
    for (int w : weightList) {
        if (w > 0) total += w;
    }
    return total;
}

std::optional<int> RandomWeightHelper::PickAt(std::span<const int> weightList, long long r) {
    long long sum = 0;
    for (size_t i = 0; i < weightList.size(); ++i) {
        if (weightList[i] <= 0) continue;
        sum += weightList[i];
        // Weights {2, 0, 3} total 5: r of 0 or 1 picks index 0, r of 2 to 4 picks index 2.
        if (sum > r) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<int> RandomWeightHelper::RandomWeight(std::span<const int> weightList) {
    long long total = Total(weightList);
    if (total <= 0) return std::nullopt;
    // Both ends of the distribution are inclusive, hence total - 1.
    std::uniform_int_distribution<long long> draw(0, total - 1);
    return PickAt(weightList, draw(GameRandom::Engine()));
}
