#pragma once
// The weighted pick that every weighted choice of the game uses. Weights of 0 or below never win.
// r is drawn uniformly from [0, total) where total is the sum of the positive weights; the result
// is the index of the first positive weight whose running sum is greater than r, so each positive
// weight w wins with probability w / total. No positive weight: nothing.

#include <optional>
#include <span>
#include <vector>

class RandomWeightHelper {
public:
    static std::optional<int> RandomWeight(std::span<const int> weightList);
    static std::optional<int> RandomWeight(const std::vector<int>& weightList) {
        return RandomWeight(std::span<const int>(weightList));
    }
    // The pick for a given r (exposed so the rule can be checked without randomness).
    static std::optional<int> PickAt(std::span<const int> weightList, long long r);
    static long long Total(std::span<const int> weightList);
};
