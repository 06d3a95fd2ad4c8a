/*
 * Checks that seeded generators replay their sequences and that integer and float ranges keep to
 * their bounds. Generators are seeded with fixed numbers, so a failure repeats on the next run,
 * and the shared source is reset through InitState before its draws are compared.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using engine::Random;
using engine::RandomGenerator;

namespace {

std::vector<int> Draws(RandomGenerator& g, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(g.Range(0, 1000));
    return out;
}

TEST(Random, SeededSequencesRepeatAndGeneratorsAreIndependent) {
    RandomGenerator a(42), b(42), c(43);
    auto first = Draws(a, 50);
    EXPECT_EQ(first, Draws(b, 50));
    EXPECT_NE(first, Draws(c, 50));
    a.Seed(42);
    EXPECT_EQ(first, Draws(a, 50));

    Random::InitState(7);
    std::vector<int> shared;
    for (int i = 0; i < 20; ++i) shared.push_back(Random::Range(0, 1000));
    // The same seed is used on purpose: if both drew from one state, the extra draw would shift
    // the replay by one and the comparison would fail.
    RandomGenerator own(7);
    Random::InitState(7);
    own.Range(0, 1000);  // drawing from a module's own generator does not move the shared source
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), shared[static_cast<size_t>(i)]);
}

TEST(Random, IntegerRangeExcludesMaxAndCoversTheRest) {
    RandomGenerator g(1);
    struct Case {
        int min, max;
    };
    // The last case spans more than an int can hold, so the width must not be computed as max -
    // min in int.
    for (Case c : {Case{0, 2}, Case{-3, 3}, Case{5, 6}, Case{INT_MIN, INT_MAX}}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = g.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // Coverage is checked for the narrow ranges, of 2, 6 and 1 values, which 2000 draws should
        // fill.
        if (c.max - static_cast<long long>(c.min) <= 10) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min));
        }
    }
    EXPECT_EQ(g.Range(4, 4), 4);
    for (int i = 0; i < 200; ++i) {  // reversed bounds mirror the range: (max, min]
        int v = g.Range(3, 0);
        EXPECT_GT(v, 0);
        EXPECT_LE(v, 3);
    }
}

TEST(Random, FloatRangeIncludesBothEnds) {
    RandomGenerator g(9);
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = g.Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // A band of 0.01 is 0.5% of the width of 2, so about 100 of the 20000 draws are expected near
    // each end.
    EXPECT_LT(lo, -0.99f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(g.Range(2.5f, 2.5f), 2.5f);
    float r = g.Range(3.0f, 1.0f);
    EXPECT_TRUE(r >= 1.0f && r <= 3.0f);
}

}  // namespace
