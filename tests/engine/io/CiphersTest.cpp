/*
 * Checks Base64 and XXTEA against fixed answers, by round trips and with damaged input, which must
 * give no value rather than a wrong one.
 */
#include <gtest/gtest.h>

#include "engine/io/Base64.h"
#include "engine/io/Xxtea.h"

namespace engine {
namespace {

constexpr std::string_view kKey = "0123456789abcdef";

TEST(Base64Test, MatchesTheStandardBothWays) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foobar", "Zm9vYmFy"},
        {{"\xFB\xFF\0", 3}, "+/8A"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64::encode(bytes), text);
        EXPECT_EQ(base64::decode(text), bytes);
    }
    // Missing, surplus and inner padding, a space and non-ASCII bytes are refused.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm 8", "Zm\xC3\xA9"}) {
        EXPECT_EQ(base64::decode(text), std::nullopt) << text;
    }
}

TEST(XxteaTest, MatchesAKnownAnswerAndUsesSixteenBytesOfTheKey) {
    EXPECT_EQ(base64::encode(xxtea::encrypt("4000000000000000000", "0123456789abcdef and more")),
              "MwGZmlj03xVkJQ7HOoSpy2LQQakKkxQX");
}

TEST(XxteaTest, DeciphersEveryLength) {
    // The first byte added is 0 * 37 = 0, so a plain text of one zero byte must come back and not
    // be mistaken for padding.
    for (std::string plain; plain.size() < 70; plain += static_cast<char>(plain.size() * 37)) {
        EXPECT_EQ(xxtea::decrypt(xxtea::encrypt(plain, kKey), kKey), plain);
    }
}

TEST(XxteaTest, RejectsWhatItDidNotMake) {
    const std::string cipher = xxtea::encrypt("1234567", kKey);
    EXPECT_EQ(xxtea::decrypt(cipher, "another key"), std::nullopt);
    // In turn: nothing, a single word, a length that is no multiple of four, a word short, and a
    // changed first byte.
    for (const std::string& bad : {std::string(), cipher.substr(0, 4), cipher.substr(1),
                                   cipher.substr(4), "X" + cipher.substr(1)}) {
        EXPECT_EQ(xxtea::decrypt(bad, kKey), std::nullopt);
    }
}

}  // namespace
}  // namespace engine
