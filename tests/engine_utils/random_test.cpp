/*
 * Pins down the random generator: fixed seeds must give fixed raw numbers, and the ranges built on
 * them must keep their bounds. The integer range leaves out its upper end, while the real range
 * may reach it. Seeds are constant, so a result repeats from run to run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/random.h"

namespace {

TEST(Random, GivesTheSameNumbersOnEveryPlatform) {
    // Reference values of splitmix64-seeded xoshiro256**, worked out independently.
    eng::Random r(1);
    EXPECT_EQ(r.next(), 0xb3f2af6d0fc710c5ull);
    EXPECT_EQ(r.next(), 0x853b559647364ceaull);
    EXPECT_EQ(r.next(), 0x92f89756082a4514ull);
    // Reseeding replaces the state entirely; numbers already drawn leave no trace.
    r.reseed(42);
    EXPECT_EQ(r.next(), 0x15780b2e0c2ec716ull);
}

TEST(Random, IntegerRangeExcludesItsUpperBound) {
    eng::Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // With 2000 draws over five values, a missing one means a wrong range, not bad luck.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(r.range(0, 1), 0);
}

TEST(Random, EmptyOrReversedIntegerRangeGivesItsLowerBound) {
    eng::Random r(7);
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
}

TEST(Random, WholeIntegerRangeDoesNotOverflow) {
    eng::Random r(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        // The width, 4294967295, does not fit in an int, so computing it as one would overflow.
        int v = r.range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, RealRangeStaysInsideBothEnds) {
    eng::Random r(11);
    // Both start where early draws replace them: lo above the range, hi below its top.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = r.range(-0.3f, 0.7f);
        ASSERT_GE(v, -0.3f);
        ASSERT_LE(v, 0.7f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float u = r.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // The range is 1.0 wide, so about 200 of the 20000 draws should land within 0.01 of each end.
    EXPECT_LT(lo, -0.29f);
    EXPECT_GT(hi, 0.69f);
    EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
}

}  // namespace
