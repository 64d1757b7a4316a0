/*
 * Turns amounts of money into text. The public functions take the sign from the signed amount and
 * the digits from an unsigned magnitude, then join the two. Smaller amounts are written out in
 * full; from a threshold on, inUnitsOf picks a unit and withDecimals rounds to a fixed number of
 * places. Units step by ten thousands in the two Chinese languages and by thousands otherwise.
 */
#include <array>
#include <cfloat>
#include <utility>

#include "state/Utils.h"

namespace tavicard {
namespace {

// Quadruple precision on every processor, so that an amount halfway between two texts, such as
// 10,025, rounds the same way on a phone and on a desktop.
#if LDBL_MANT_DIG >= 113
using Quad = long double;
#else
using Quad = __float128;
#endif

using Language = Settings::Language;

// Also the smallest amount that the Chinese units can show as at least 1, so this must not drop
// below 10,000.
constexpr std::uint64_t kShortFormFrom = 10'000;
constexpr std::uint64_t kLongFormFrom = 1'000'000'000;

// Six units are enough: the largest magnitude, 2^63, comes to about 9.22 Qi. In myriads it is
// about 922 京, within the fourth unit.
constexpr std::array kThousands{"K", "M", "B", "T", "Q", "Qi"};
constexpr std::array kSimplifiedMyriads{"万", "亿", "兆", "京"};
constexpr std::array kTraditionalMyriads{"萬", "億", "兆", "京"};

struct Scaled {
    Quad value;
    const char* unit;
};

// Unsigned, because the smallest int64 has no positive twin.
std::uint64_t magnitudeOf(std::int64_t amount) {
    const auto bits = static_cast<std::uint64_t>(amount);
    return amount < 0 ? -bits : bits;
}

std::string signOf(std::int64_t amount, bool withPlus = false) {
    if (amount < 0) return "-";
    return withPlus ? "+" : "";
}

// Gives only the plus. The minus comes from the dollar function whose text follows, so it is not
// written twice.
std::string plusOf(std::int64_t amount) {
    return amount < 0 ? "" : "+";
}

std::string commaGroups(std::uint64_t magnitude) {
    std::string digits = std::to_string(magnitude);
    // Works from the right, so an insertion does not move the places still to come: 1234567 gets a
    // comma at 4, then at 1.
    for (auto end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, ",");
    return digits;
}

Scaled inThousands(std::uint64_t magnitude) {
    Quad value = Quad(magnitude) / 1000;
    std::size_t unit = 0;
    // 1,234,567 starts as 1234.567 K and is divided once more, to 1.234567 M.
    for (; value >= 1000; ++unit) value /= 1000;
    return {value, kThousands[unit]};
}

Scaled inMyriads(std::uint64_t magnitude, const std::array<const char*, 4>& units) {
    std::uint64_t divisor = 10'000;
    std::size_t unit = 0;
    // 123,456,789 holds 12,345 myriads, so the divisor moves on to 10^8 and the value is about
    // 1.23 亿.
    for (; magnitude / divisor >= 10'000; ++unit) divisor *= 10'000;
    return {Quad(magnitude) / Quad(divisor), units[unit]};
}

Scaled inUnitsOf(Language language, std::uint64_t magnitude) {
    switch (language) {
        case Language::SimplifiedChinese: return inMyriads(magnitude, kSimplifiedMyriads);
        case Language::TraditionalChinese: return inMyriads(magnitude, kTraditionalMyriads);
        default: return inThousands(magnitude);
    }
}

// Rounds as printf does, which cannot print a Quad everywhere. A value from 1 to 10,000 is exact
// in fixed point with 112 binary places.
std::string withDecimals(Scaled scaled, int decimals) {
    using Fixed = __uint128_t;
    // Stands for 1.0. A value below 10,000 takes 14 bits above the point, so the product fits in
    // 128 bits, and so does ten times the remainder.
    constexpr Fixed kOne = Fixed{1} << 112;
    const auto exact = static_cast<Fixed>(scaled.value * Quad(kOne));
    auto digits = static_cast<std::uint64_t>(exact / kOne);
    Fixed rest = exact % kOne;
    // Moves one decimal digit at a time from the remainder into `digits`: 10.125 with two places
    // ends as 1012 and a remainder of one half.
    for (int place = 0; place < decimals; ++place) {
        digits = digits * 10 + static_cast<std::uint64_t>(rest * 10 / kOne);
        rest = rest * 10 % kOne;
    }
    // A tie goes to the even digit: 10,125 becomes 10.12K, while 10,375 goes from 1037 to 1038 and
    // becomes 10.38K.
    if (rest > kOne / 2 || (rest == kOne / 2 && digits % 2 == 1)) ++digits;

    std::string text = std::to_string(digits);
    // Needs a value of at least 1, so that a digit stands before the point.
    return text.insert(text.size() - decimals, ".") + scaled.unit;
}

std::string shortForm(std::int64_t amount, int decimals, Language language) {
    const std::uint64_t magnitude = magnitudeOf(amount);
    if (magnitude < kShortFormFrom) return std::to_string(magnitude);
    return withDecimals(inUnitsOf(language, magnitude), decimals);
}

}  // namespace

std::string Utils::convertToDollar(std::int64_t amount, bool shorten, std::int64_t threshold) {
    // Compares by value across signedness, so a negative threshold counts as reached instead of
    // turning into a huge unsigned number.
    const bool reached = std::cmp_greater_equal(magnitudeOf(amount), threshold);
    // The inner call leaves `shorten` off, so there is at most one K. The division drops the
    // remainder: -1,234,567 gives "-$1,234K".
    if (shorten && amount != 0 && reached) return convertToDollar(amount / 1000) + "K";
    return signOf(amount) + "$" + commaGroups(magnitudeOf(amount));
}

std::string Utils::convertToSignedDollar(std::int64_t amount, bool shorten) {
    return plusOf(amount) + convertToDollar(amount, shorten);
}

std::string Utils::convertToShortDollar(std::int64_t amount) {
    return signOf(amount) + "$" + shortForm(amount, 2, Language::English);
}

std::string Utils::convertToSignedShortDollar(std::int64_t amount) {
    return plusOf(amount) + convertToShortDollar(amount);
}

std::string Utils::convertToShortDollar(std::int64_t amount, bool withPlus, Language language) {
    return signOf(amount, withPlus) + shortForm(amount, 1, language);
}

std::string Utils::convertToLongDollar(std::int64_t amount, bool withPlus, Language language) {
    const std::uint64_t magnitude = magnitudeOf(amount);
    // Seven places turn 1,234,567,890 into "$1.2345679B".
    return signOf(amount, withPlus) + "$" +
           (magnitude < kLongFormFrom ? commaGroups(magnitude)
                                      : withDecimals(inUnitsOf(language, magnitude), 7));
}

std::string Utils::addCommas(std::int64_t amount) {
    return signOf(amount) + commaGroups(magnitudeOf(amount));
}

}  // namespace tavicard
