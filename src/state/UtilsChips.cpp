/*
 * Does arithmetic on chip amounts that stops at a bound instead of wrapping. The int functions
 * compute in 64 bits and narrow through intFromInt64. The 64-bit sums and differences bound their
 * operands first and the result again, and float factors go through boundedProduct.
 */
#include <algorithm>
#include <cmath>

#include "state/Utils.h"

namespace tavicard {
namespace {

constexpr std::int64_t kBound32 = 2'000'000'000;
// Twice this is 8 x 10^18, still below the int64 limit of about 9.22 x 10^18, so adding two
// bounded values cannot overflow.
constexpr std::int64_t kBound64 = 4'000'000'000'000'000'000;
constexpr std::int64_t kLargestFactor = kBound64 / 100;

std::int64_t bounded(std::int64_t value) {
    return std::clamp(value, -kBound64, kBound64);
}

// Bounds before it converts, since converting a float that does not fit is undefined.
std::int64_t boundedProduct(std::int64_t amount, float factor) {
    const float product = static_cast<float>(amount) * factor;
    // Clamping would let NaN through to the conversion.
    if (std::isnan(product)) return 0;
    // The bound is exact in double but not in float.
    constexpr auto kBound = static_cast<double>(kBound64);
    return static_cast<std::int64_t>(std::clamp<double>(product, -kBound, kBound));
}

}  // namespace

int Utils::sumTwoWithMinMax(int a, int b) {
    return intFromInt64(std::int64_t{a} + b);
}

int Utils::substractTwoWithMinMax(int a, int b) {
    return intFromInt64(std::int64_t{a} - b);
}

int Utils::timeTwoWithMinMax(int a, int b) {
    // The largest product of two ints is 2^62, which fits.
    return intFromInt64(std::int64_t{a} * b);
}

int Utils::timeTwoFloatWithMinMax(int a, float factor) {
    return intFromInt64(boundedProduct(a, factor));
}

int Utils::intFromInt64(std::int64_t value) {
    return static_cast<int>(std::clamp(value, -kBound32, kBound32));
}

std::int64_t Utils::sumTwo64WithMinMax(std::int64_t a, std::int64_t b) {
    return bounded(bounded(a) + bounded(b));
}

std::int64_t Utils::substractTwo64WithMinMax(std::int64_t a, std::int64_t b) {
    return bounded(bounded(a) - bounded(b));
}

std::int64_t Utils::timeTwo64WithMinMax(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(std::min(a, kLargestFactor), std::min(b, kLargestFactor),
                               &product)) {
        // Only nonzero factors can overflow, so their signs alone decide the bound.
        return (a < 0) == (b < 0) ? kBound64 : -kBound64;
    }
    return bounded(product);
}

std::int64_t Utils::timeTwo64FloatWithMinMax(std::int64_t a, float factor) {
    return boundedProduct(a, std::min(factor, static_cast<float>(kLargestFactor)));
}

}  // namespace tavicard
