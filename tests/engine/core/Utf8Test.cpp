/*
 * Checks the conversion between UTF-8 and code points, where malformed input is replaced rather
 * than refused.
 */
#include <gtest/gtest.h>

#include "engine/core/Utf8.h"

namespace engine::utf8 {
namespace {

TEST(Utf8Test, ConvertsCharactersOfEveryLengthBothWays) {
    EXPECT_EQ(decode("aé牌🂡"), U"aé牌🂡");
    EXPECT_EQ(encode(U"aé牌🂡"), "aé牌🂡");
    EXPECT_EQ(encode(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
}

TEST(Utf8Test, ReplacesEveryByteOfAMalformedCharacter) {
    // Stray, cut short, overlong, a surrogate, beyond Unicode, no lead byte at all.
    for (const std::string bad :
         {"\x80", "\xE7\x89", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        // One replacement stands for each bad byte, so the three bytes of a surrogate give three;
        // the z after them must survive.
        const std::u32string replaced(bad.size(), kReplacement);
        EXPECT_EQ(decode(bad), replaced);
        EXPECT_EQ(decode(bad + "z"), replaced + U"z");
    }
}

TEST(Utf8Test, TruncatesBetweenCharacters) {
    // Indexed by the limit in bytes: the letter takes one and the card four, so the card first
    // fits at 5.
    const char* const expected[] = {"", "a", "a", "a", "a", "a🂡", "a🂡z", "a🂡z"};
    for (std::size_t limit = 0; limit < std::size(expected); ++limit) {
        EXPECT_EQ(truncate("a🂡z", limit), expected[limit]) << limit;
    }
}

}  // namespace
}  // namespace engine::utf8
