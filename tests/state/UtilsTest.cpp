/*
 * Checks the helpers in Utils that deal with names, times, text, random strings and screen shapes.
 * Several of them read engine state, so their tests first set the clock, the random source or the
 * screen size and then call the helper. The others compare plain inputs with outputs, with
 * malformed input among them.
 */
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Viewport.h"
#include "state/Utils.h"
#include "support/EngineTest.h"

namespace tavicard {
namespace {

using namespace std::string_literals;
using UtilsTest = support::EngineTest;

TEST_F(UtilsTest, PrefixesNamesByStoredLanguageAndVoiceNumber) {
    // The position in each table is the stored number. Pictures for 5 and 6 fall back to the
    // prefix of 0, while the voices for the same numbers have prefixes of their own, so the two
    // mappings must stay separate.
    constexpr const char* kPictures[]{"e_x", "e_x", "s_x", "c_x", "i_x", "e_x", "e_x", "e_x"};
    constexpr const char* kVoices[]{"e_x", "e_x", "s_x", "c_x", "i_x", "tl_x", "ceb_x", "e_x"};
    for (int number = 0; number < std::ssize(kPictures); ++number) {
        EXPECT_EQ(Utils::translate("x", Settings::Language{number}), kPictures[number]);
        EXPECT_EQ(Utils::translateVoiceOver("x", Settings::VoiceOver{number}), kVoices[number]);
    }
}

TEST_F(UtilsTest, ReadsAndWritesUtcTimes) {
    EXPECT_EQ(Utils::parseGmtTime("1970-01-01 00:01:00"), 60);
    EXPECT_EQ(Utils::parseGmtTime("2024-03-05 17:04:09"), 1'709'658'249);
    EXPECT_EQ(Utils::stringFromGmtTime(1'709'658'249), "2024-03-05 17:04:09");
    // Text that does not match the whole format gives 0, also when just one character follows it.
    // The s suffix keeps the trailing NUL in the string; without it that case would be a valid
    // time.
    for (const auto& text : {""s, "1970-01-01 00:01:00Z"s, "1970-01-01 00:01:00\0"s, "2024-03-05"s,
                             "2024-13-05 17:04:09"s}) {
        EXPECT_EQ(Utils::parseGmtTime(text), 0) << text;
    }
}

TEST_F(UtilsTest, WritesElapsedTimes) {
    // Hours are dropped and hundredths are cut: 3725.5 is 1 h 2 min 5.5 s and reads 02:05.50.
    // Negative times read as zero, and 3600e12 + 61 has more seconds than an int can hold.
    const std::pair<double, const char*> cases[]{
        {59.999, "00:59.99"},        {3600, "00:00.00"}, {3725.5, "02:05.50"},
        {0.99999999999, "00:00.99"}, {-1, "00:00.00"},   {3600e12 + 61, "01:01.00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Utils::stringFromSecond(seconds), text);
    EXPECT_EQ(Utils::timeStringFromSeconds(3725), "01:02:05");
}

TEST_F(UtilsTest, CountsTheAgeAsBeforeThisYearsBirthday) {
    engine::Clock::getInstance().freezeAt(Utils::parseGmtTime("2025-12-15 12:00:00"));
    // 2025 - 2000 - 1 = 24, even in the middle of December. The next case would overflow if it
    // were subtracted as int.
    EXPECT_EQ(Utils::getAge(2000), 24);
    EXPECT_GT(Utils::getAge(std::numeric_limits<int>::min()), 0);
}

TEST_F(UtilsTest, DrawsEachRandomCharacterFromDigitsAndLetters) {
    // The draws are 0, 9, 18 and so on up to 63. Taken modulo the 62 characters, in the order
    // digits, capitals, small letters, 18 gives I, 36 gives a, and 63 wraps round to 1.
    engine::setRandomSource([next = 0u]() mutable { return 9 * next++; });
    EXPECT_EQ(Utils::randomString(8), "09IRajs1");
    EXPECT_EQ(Utils::randomString(0), "");
}

TEST_F(UtilsTest, ReadsTheNumberThatATextStartsWith) {
    EXPECT_EQ(Utils::int64FromString("  -42abc"), -42);
    EXPECT_EQ(Utils::int64FromString("+4000000000000000000"), 4'000'000'000'000'000'000);
    EXPECT_EQ(Utils::int64FromString("abc"), 0);
}

// Start and length count characters, not bytes. A start past the end gives an empty text, and so
// does a text with broken UTF-8, even if its first characters are sound.
TEST_F(UtilsTest, TrimsByCharacters) {
    EXPECT_EQ(Utils::trimStringToSize("añb", 1, 1), "ñ");
    EXPECT_EQ(Utils::trimStringToSize("a万🂡b", 1, std::string::npos), "万🂡b");
    EXPECT_EQ(Utils::trimStringToSize("ab", 5, 1), "");
    EXPECT_EQ(Utils::trimStringToSize("ab", 0, 0), "");
    EXPECT_EQ(Utils::trimStringToSize("a\x80z", 0, 3), "");
    EXPECT_EQ(Utils::trimStringToSize("a\xE4", 0, 3), "");
}

TEST_F(UtilsTest, DeciphersWhatItEncipheredAndLeavesOtherTextsAlone) {
    EXPECT_NE(Utils::encrypt("12345"), "12345");
    EXPECT_EQ(Utils::decrypt(Utils::encrypt("12345")), "12345");
    // Encryption stops at the first NUL and gives the same output for the same input.
    EXPECT_EQ(Utils::encrypt("12\0 more"s), Utils::encrypt("12"));
    EXPECT_EQ(Utils::encrypt(""), "");
    // "AAAA" is well-formed Base64, yet it comes back unchanged like the texts that cannot be
    // decoded.
    for (const char* text : {"", "not Base64", "AAAA"}) EXPECT_EQ(Utils::decrypt(text), text);
}

TEST_F(UtilsTest, TellsScreenShapesApart) {
    // Heights over widths are 1.33, 1.5, 1.6, 1.78 and 2.17. A ratio of exactly 1.5 still counts
    // as 4 to 3 but not as smaller than 3 to 2.
    const struct {
        engine::Size screen;
        bool is4To3, smallerThan3To2, tall;
    } cases[]{
        {{768, 1024}, true, true, false},   {{640, 960}, true, false, false},
        {{800, 1280}, false, false, false}, {{1080, 1920}, false, false, false},
        {{1080, 2340}, false, false, true},
    };
    for (const auto& shape : cases) {
        SCOPED_TRACE(shape.screen.height);
        engine::Viewport::getInstance().setScreenSize(shape.screen);
        EXPECT_EQ(Utils::is4To3(), shape.is4To3);
        EXPECT_EQ(Utils::smallerThan3To2(), shape.smallerThan3To2);
        EXPECT_EQ(Utils::heightToWidthGreaterThan2(), shape.tall);
    }
}

}  // namespace
}  // namespace tavicard
