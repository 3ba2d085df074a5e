/*
 * Checks the seeded generator and the shared one built for global use: equal seeds repeat a
 * sequence, integer ranges leave out the maximum, and float ranges accept bounds in either order.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

TEST(CoreRandom, SameSeedSameSequence) {
    Rng a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(CoreRandom, IntegerRangeExcludesMaxAndDegeneratesToMin) {
    Rng rng(7);
    std::set<int> seen;
    // Five values are possible, -2 to 2, and 2000 draws make it practically certain that all of
    // them turn up.
    for (int i = 0; i < 2000; ++i) {
        const int v = rng.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(5, 1), 5);
    // The span of this range, 2^32 - 1, does not fit an int, so the width must be computed in a
    // wider or unsigned type.
    const int wide = rng.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(CoreRandom, FloatRangeIncludesBothEndsAndSwapsInvertedBounds) {
    Rng rng(9);
    // Start at the opposite ends, so that the draws have to pull them apart.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = rng.Range(3.0f, 1.0f);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 3.0f);
        const float u = rng.value();
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(rng.Range(2.0f, 2.0f), 2.0f);
}

TEST(CoreRandom, SharedGeneratorIsSeedable) {
    Random::InitState(5);
    const int first = Random::Range(0, 1 << 30);
    Random::InitState(5);
    EXPECT_EQ(Random::Range(0, 1 << 30), first);
}

}  // namespace
}  // namespace engine
