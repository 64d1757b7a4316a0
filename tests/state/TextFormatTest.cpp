/*
 * Checks the formatter that fills a pattern from a list of typed arguments and gives the pattern
 * back unchanged if anything in it doesn't fit.
 */
#include <gtest/gtest.h>

#include "state/TextFormat.h"

namespace tavicard {
namespace {

TEST(TextFormat, FillsConversionsThatSuitTheirArguments) {
    // The argument "%n" must appear as plain text, and numbered conversions may take the arguments
    // in any order.
    const std::pair<const char*, const char*> cases[]{
        {"%s 赢 %d%%", "%n 赢 7%"},         {"%s %+03i %lld", "%n +07 -5000000000"},
        {"[%4s|%-3d]", "[  %n|7  ]"},       {"%3$d, %2$02d and %1$s", "-5000000000, 07 and %n"},
        {"No conversion", "No conversion"}, {"", ""},
    };
    for (const auto& [pattern, text] : cases) {
        EXPECT_EQ(formatText(pattern, {"%n", 7, -5'000'000'000}), text);
    }
}

TEST(TextFormat, ShowsAWrongOrHostilePatternUnformatted) {
    // The arguments are a text and a number, so "%d" fails on its first argument and "%3$d" asks
    // for a third.
    for (const char* pattern : {"%d", "%s %s", "%s %d %d", "%s %n", "%s %x", "%s %f", "%s %*d",
                                "%999999999s", "%.1s", "%ls", "%3$d", "%0$s", "%2$s", "%s 5%"}) {
        EXPECT_EQ(formatText(pattern, {"万", 7}), pattern);
    }
}

}  // namespace
}  // namespace tavicard
