/*
 * Checks the random generator's integer and float ranges, its seeding, and the generator a world
 * owns. The range tests draw many numbers and look at the set or the extremes they cover, while
 * the seeding tests compare whole sequences. Seeds are fixed or left at the default, so a run
 * repeats exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <set>
#include <vector>

#include "engine/core/Random.hpp"
#include "harness/CaseNames.hpp"
#include "harness/TestWorld.hpp"

namespace {

struct IntRangeCase {
    int low;
    int high;
};

void PrintTo(const IntRangeCase& c, std::ostream* os) {
    *os << c.low << ".." << c.high;
}

class IntRange : public testing::TestWithParam<IntRangeCase> {};

TEST_P(IntRange, DrawsEveryWholeNumberBetweenTheBoundsBothIncluded) {
    const IntRangeCase& c = GetParam();
    engine::Random random(7);
    std::set<int> seen;

    // The widest case has seven values, so 2000 draws leave practically no chance of missing one.
    for (int i = 0; i < 2000; ++i) seen.insert(random.range(c.low, c.high));

    std::set<int> every;
    // Bounds may come reversed: for 4 and 2 the expected values are 2, 3 and 4.
    for (int v = std::min(c.low, c.high); v <= std::max(c.low, c.high); ++v) every.insert(v);
    EXPECT_EQ(seen, every);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IntRange,
    testing::Values(IntRangeCase{0, 1}, IntRangeCase{1, 6}, IntRangeCase{-3, 3}, IntRangeCase{5, 5},
                    IntRangeCase{4, 2}),
    harness::namedBy([](const IntRangeCase& c) { return harness::caseName(c.low, "to", c.high); }));

TEST(Random, IntRangeHandlesTheWholeIntSpan) {
    engine::Random random(3);
    bool negative = false;
    bool positive = false;

    for (int i = 0; i < 64; ++i) {
        // This span holds 2^32 values, more than an int can count, so a width computed in int
        // would overflow.
        const int v = random.range(INT_MIN, INT_MAX);
        negative = negative || v < 0;
        positive = positive || v > 0;
    }

    EXPECT_TRUE(negative && positive);
}

struct FloatRangeCase {
    float low;
    float high;
};

void PrintTo(const FloatRangeCase& c, std::ostream* os) {
    *os << c.low << ".." << c.high;
}

class FloatRange : public testing::TestWithParam<FloatRangeCase> {};

// A million draws from the default seed include the very top of the generator's range.
TEST_P(FloatRange, StaysWithinTheBoundsAndSpreadsAcrossThem) {
    const FloatRangeCase& c = GetParam();
    engine::Random random;
    // Each extreme starts at the opposite bound, so the draws have to pull it across the range.
    float lowest = c.high;
    float highest = c.low;

    for (int i = 0; i < 1'000'000; ++i) {
        const float v = random.range(c.low, c.high);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }

    EXPECT_GE(lowest, c.low);
    EXPECT_LE(highest, c.high);
    const float span = c.high - c.low;
    // The draws must come within a thousandth of the span of either end: for -1 to 1 that means
    // below -0.998 and above 0.998.
    EXPECT_LT(lowest, c.low + span * 0.001f);
    EXPECT_GT(highest, c.high - span * 0.001f);
}

INSTANTIATE_TEST_SUITE_P(Table, FloatRange,
                         testing::Values(FloatRangeCase{0.0f, 1.0f}, FloatRangeCase{-1.0f, 1.0f},
                                         FloatRangeCase{0.1f, 0.3f}, FloatRangeCase{-3.7f, 2.9f},
                                         FloatRangeCase{2.5f, 7.3f}),
                         harness::namedBy([](const FloatRangeCase& c) {
                             return harness::caseName(c.low, "to", c.high);
                         }));

TEST(Random, TheSameSeedGivesTheSameSequence) {
    engine::Random first(42);
    engine::Random second(42);
    engine::Random other(43);
    std::vector<int> a, b, c;

    for (int i = 0; i < 50; ++i) {
        a.push_back(first.range(0, 1000));
        b.push_back(second.range(0, 1000));
        c.push_back(other.range(0, 1000));
    }

    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(Random, ReseedingRestartsTheSequence) {
    engine::Random random(9);
    const float first = random.value();
    // Moves the generator on by another draw, so that only a real restart can give the first value
    // again.
    random.range(0, 10);

    random.seed(9);

    EXPECT_EQ(random.value(), first);
}

TEST(Random, TheWorldDrawsFromTheSeedItWasMadeWith) {
    harness::TestWorld t(11);
    engine::Random expected(11);

    // Both generators are drawn in step, so this also needs a new world to have drawn nothing
    // before the test does.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(t.world().random().range(0, 1000), expected.range(0, 1000));
}

}  // namespace
