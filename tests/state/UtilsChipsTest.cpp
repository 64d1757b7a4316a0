/*
 * Pins down the saturating integer arithmetic in Utils: a result past the bound stops there
 * instead of wrapping. The 32-bit functions stop at two billion either way, the 64-bit ones at
 * kBound. The expectations are independent of each other and share just the three constants.
 */
#include <limits>

#include <gtest/gtest.h>

#include "state/Utils.h"

namespace tavicard {
namespace {

constexpr auto kLeast = std::numeric_limits<std::int64_t>::min();
constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
// Two operands held to this bound add up to at most 8e18, which still fits under kMost at about
// 9.22e18.
constexpr std::int64_t kBound = 4'000'000'000'000'000'000;

TEST(ChipArithmetic, IntsStopAtTwoBillion) {
    EXPECT_EQ(Utils::sumTwoWithMinMax(2'000'000'000, 2'000'000'000), 2'000'000'000);
    EXPECT_EQ(Utils::substractTwoWithMinMax(-2'000'000'000, 5), -2'000'000'000);
    EXPECT_EQ(Utils::timeTwoWithMinMax(100'000, 100'000), 2'000'000'000);
    // 10.5 becomes 10 and, below, -4.5 becomes -4: the fraction is cut towards zero, not floored.
    EXPECT_EQ(Utils::timeTwoFloatWithMinMax(7, 1.5f), 10);
    EXPECT_EQ(Utils::timeTwoFloatWithMinMax(-3, 1.5f), -4);
    EXPECT_EQ(Utils::timeTwoFloatWithMinMax(-3, 1e30f), -2'000'000'000);
    EXPECT_EQ(Utils::intFromInt64(-5'000'000'000), -2'000'000'000);
}

TEST(ChipArithmetic, SumsBoundTheirOperandsAndTheResult) {
    EXPECT_EQ(Utils::sumTwo64WithMinMax(kBound, kBound), kBound);
    // kMost is lowered to kBound before 1 is taken off; bounding the result alone would give
    // kBound.
    EXPECT_EQ(Utils::sumTwo64WithMinMax(kMost, -1), kBound - 1);
    EXPECT_EQ(Utils::sumTwo64WithMinMax(kLeast, kLeast), -kBound);
    EXPECT_EQ(Utils::substractTwo64WithMinMax(-kBound, kBound), -kBound);
    EXPECT_EQ(Utils::substractTwo64WithMinMax(-1, kLeast), kBound - 1);
}

TEST(ChipArithmetic, ProductsLowerLargeFactorsAndNeverWrap) {
    // A positive factor stops at 4e16 before multiplying, hence 8e16 and not 2e17. The negative
    // factor in the next case keeps its size.
    EXPECT_EQ(Utils::timeTwo64WithMinMax(100'000'000'000'000'000, 2), 80'000'000'000'000'000);
    EXPECT_EQ(Utils::timeTwo64WithMinMax(-100'000'000'000'000'000, 2), -200'000'000'000'000'000);
    EXPECT_EQ(Utils::timeTwo64WithMinMax(200, kMost), kBound);
    EXPECT_EQ(Utils::timeTwo64WithMinMax(kLeast, -1), kBound);
    EXPECT_EQ(Utils::timeTwo64WithMinMax(kLeast, kMost), -kBound);
}

TEST(ChipArithmetic, FloatProductsWorkInSinglePrecision) {
    // Floats near 4.5e9 lie 512 apart, so the product lands on 4,499,999,744.
    EXPECT_EQ(Utils::timeTwo64FloatWithMinMax(3'000'000'000, 1.5f), 4'499'999'744);
    EXPECT_EQ(Utils::timeTwo64FloatWithMinMax(20'000'001, 1.5f), 30'000'000);
    EXPECT_EQ(Utils::timeTwo64FloatWithMinMax(2'000'000'000, 1.5f), 3'000'000'000);
    EXPECT_EQ(Utils::timeTwo64FloatWithMinMax(1, 1e30f), 40'000'001'090'256'896);
    EXPECT_EQ(Utils::timeTwo64FloatWithMinMax(kMost, 2), kBound);
    EXPECT_EQ(Utils::timeTwo64FloatWithMinMax(kLeast, 1e30f), -kBound);
    EXPECT_EQ(Utils::timeTwo64FloatWithMinMax(5, std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace tavicard
