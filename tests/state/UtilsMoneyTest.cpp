/*
 * Fixes the exact text of money amounts in the full, short and long forms, across signs, units and
 * languages. Each test builds a list of pairs, the converted text beside the expected one, and
 * hands it to expectTexts() to compare. The cases sit mostly at the edges where a form changes:
 * the first amount with a unit, a rounding tie, and the least 64-bit number, whose magnitude has
 * no positive 64-bit counterpart.
 */
#include <limits>

#include <gtest/gtest.h>

#include "state/Utils.h"

namespace tavicard {
namespace {

using enum Settings::Language;

constexpr auto kLeast = std::numeric_limits<std::int64_t>::min();
constexpr auto kMost = std::numeric_limits<std::int64_t>::max();

// The whole list is converted before the first comparison. EXPECT_EQ does not stop the test, so
// one wrong text does not hide the next; a failure shows both strings, which is how to find its
// case.
void expectTexts(std::initializer_list<std::pair<std::string, std::string>> cases) {
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(MoneyText, FullForm) {
    // The flag turns on thousands with a K from the limit in the third argument, a million unless
    // given. The rest is cut off, not rounded: 1,234,567 gives $1,234K. Thus -500 with a limit of
    // 100 becomes zero thousands and loses its minus, while a plain 0 stays $0 even with a limit
    // of 0.
    expectTexts({
        {Utils::convertToDollar(0), "$0"},
        {Utils::convertToDollar(999), "$999"},
        {Utils::convertToDollar(1000), "$1,000"},
        {Utils::convertToDollar(-1234567), "-$1,234,567"},
        {Utils::convertToDollar(kLeast), "-$9,223,372,036,854,775,808"},
        {Utils::convertToDollar(999999, true), "$999,999"},
        {Utils::convertToDollar(1000000, true), "$1,000K"},
        {Utils::convertToDollar(1234567, true), "$1,234K"},
        {Utils::convertToDollar(-2500000, true), "-$2,500K"},
        {Utils::convertToDollar(-500, true, 100), "$0K"},
        {Utils::convertToDollar(0, true, 0), "$0"},
        {Utils::convertToDollar(kLeast, true, kLeast), "-$9,223,372,036,854,775K"},
        {Utils::convertToSignedDollar(0), "+$0"},
        {Utils::convertToSignedDollar(-1), "-$1"},
        {Utils::convertToSignedDollar(2000000, true), "+$2,000K"},
        {Utils::addCommas(-100000), "-100,000"},
    });
}

TEST(MoneyText, ShortForm) {
    // The unit is chosen before rounding, so 999,999 is still counted in K and reads $1000.00K.
    // Amounts below 10,000 get neither unit nor commas. The calls with a flag drop the dollar sign
    // and keep one decimal; the flag itself asks for a plus.
    expectTexts({
        {Utils::convertToShortDollar(9999), "$9999"},
        {Utils::convertToShortDollar(10000), "$10.00K"},
        {Utils::convertToShortDollar(999999), "$1000.00K"},
        {Utils::convertToShortDollar(1000000), "$1.00M"},
        {Utils::convertToShortDollar(1234567), "$1.23M"},
        {Utils::convertToShortDollar(-5000000), "-$5.00M"},
        {Utils::convertToShortDollar(2500000000), "$2.50B"},
        {Utils::convertToShortDollar(7000000000000), "$7.00T"},
        {Utils::convertToShortDollar(7000000000000000), "$7.00Q"},
        {Utils::convertToShortDollar(4000000000000000000), "$4.00Qi"},
        {Utils::convertToShortDollar(kLeast), "-$9.22Qi"},
        {Utils::convertToSignedShortDollar(100), "+$100"},
        {Utils::convertToSignedShortDollar(-100), "-$100"},
        {Utils::convertToShortDollar(9999, true, SimplifiedChinese), "+9999"},
        {Utils::convertToShortDollar(-12340, true), "-12.3K"},
        {Utils::convertToShortDollar(99999999, false, SimplifiedChinese), "10000.0万"},
        {Utils::convertToShortDollar(10000, true, TraditionalChinese), "+1.0萬"},
    });
}

TEST(MoneyText, HalfwayAmountsRoundAsPrintfRoundsTheirQuadrupleQuotient) {
    // 10.125 and 10.375 are exact in binary, so these ties go to the even digit: 10.12 and 10.38.
    // The other quotients are not exact, and the side of the tie on which the stored value falls
    // decides: 10.025 goes up, 10.045 goes down.
    expectTexts({
        {Utils::convertToShortDollar(10125), "$10.12K"},
        {Utils::convertToShortDollar(10375), "$10.38K"},
        {Utils::convertToShortDollar(10025), "$10.03K"},
        {Utils::convertToShortDollar(10045), "$10.04K"},
        {Utils::convertToShortDollar(12345), "$12.35K"},
    });
}

TEST(MoneyText, LongForm) {
    // Units start at a billion in each language here, although 亿 stands for 1e8; that is why
    // 1,000,000,000 reads 10.0000000亿. From there on seven decimals are kept, so 1.23456789 rounds
    // to 1.2345679.
    expectTexts({
        {Utils::convertToLongDollar(999999999, false), "$999,999,999"},
        {Utils::convertToLongDollar(999999999, true, SimplifiedChinese), "+$999,999,999"},
        {Utils::convertToLongDollar(1000000000, false), "$1.0000000B"},
        {Utils::convertToLongDollar(1234567890, true), "+$1.2345679B"},
        {Utils::convertToLongDollar(-1234567890, true), "-$1.2345679B"},
        {Utils::convertToLongDollar(kMost, false), "$9.2233720Qi"},
        {Utils::convertToLongDollar(1234567890, false, Indonesian), "$1.2345679B"},
        {Utils::convertToLongDollar(1234567890, false, SimplifiedChinese), "$12.3456789亿"},
        {Utils::convertToLongDollar(1234567890, true, TraditionalChinese), "+$12.3456789億"},
        {Utils::convertToLongDollar(1000000000, false, SimplifiedChinese), "$10.0000000亿"},
        {Utils::convertToLongDollar(1000000000000, false, SimplifiedChinese), "$1.0000000兆"},
        {Utils::convertToLongDollar(4000000000000000000, false, SimplifiedChinese),
         "$400.0000000京"},
        {Utils::convertToLongDollar(kLeast, false, TraditionalChinese), "-$922.3372037京"},
    });
}

}  // namespace
}  // namespace tavicard
