/*
 * Pins down the JSON reader and writer that the stored state relies on. A Document tells by its
 * truth value whether the text was valid, and its members are read through typed getters that give
 * a fallback instead of failing. A Writer builds one object member by member, and the last test
 * sends its output back through a Document.
 */
#include <limits>

#include <gtest/gtest.h>

#include "state/Json.h"

namespace tavicard::json {
namespace {

using namespace std::string_literals;

TEST(Json, AcceptsOnlyStrictJson) {
    for (const auto& text : {"{}"s, " [1, 2] "s, "7"s, "null"s})
        EXPECT_TRUE(Document(text)) << text;
    // The last text holds a zero byte, kept by the s suffix; a reader that stopped there would see
    // only a valid {}.
    for (const auto& text : {""s, " "s, "{"s, R"({"a":1,})"s, "{} {}"s, "1,2"s, "[1,]"s, "[-]"s,
                             "[1.]"s, "[01]"s, "[NaN]"s, "{} // note"s, "{}\0{"s}) {
        EXPECT_FALSE(Document(text)) << text;
    }
}

TEST(Json, GivesTheFallbackForWhatIsAbsentMistypedOrTooLarge) {
    // The name "int" occurs twice and the first value, -7, wins. "over" is one more than the
    // largest 64-bit integer. The fraction of "tiny" pushes its exponent below the range of a
    // 32-bit int, and the result must still be 0.
    const Document document(
        R"({"text":"a\u0000b","int":-7,"long":-9223372036854775808,"over":9223372036854775808,
            "real":2.0,"tiny":0.00000000000000000001e-2147483639,"yes":true,"int":8})");
    EXPECT_EQ(document["text"].asString(), "a\0b"s);
    EXPECT_EQ(document["int"].asInt(), -7);
    EXPECT_EQ(document["int"].asDouble(), -7.0);
    EXPECT_EQ(document["long"].asInt64(), std::numeric_limits<std::int64_t>::min());

    EXPECT_EQ(document["long"].asInt(5), 5);
    EXPECT_EQ(document["over"].asInt64(5), 5);
    // A real is not an integer even when it is whole, so 2.0 gives the fallback.
    EXPECT_EQ(document["real"].asInt(5), 5);
    EXPECT_EQ(document["tiny"].asDouble(), 0);
    EXPECT_EQ(document["int"].asString("none"), "none");
    EXPECT_EQ(document["text"]["below"]["further"].asInt(5), 5);
    EXPECT_TRUE(document["text"].elements().empty());

    EXPECT_TRUE(document["yes"].asBool());
    EXPECT_TRUE(document["absent"].asBool(true));
    EXPECT_FALSE(document["int"].asBool(true));
}

TEST(Json, SurvivesAnyDepthOfNesting) {
    // A reader that called itself for each bracket would run out of stack at a million levels.
    const std::string opening(1'000'000, '[');
    EXPECT_FALSE(Document(opening));
    EXPECT_TRUE(Document(opening + std::string(opening.size(), ']')).root().isArray());
}

TEST(Json, WritesCompactTextInTheOrderGiven) {
    // JSON has no NaN, so it is written as 0.0, and a view without data as an empty string.
    const std::string text = Writer()
                                 .member("name", "\"安\"\n")
                                 .member("none", std::string_view())
                                 .member("time", 0.0)
                                 .member("nan", std::numeric_limits<double>::quiet_NaN())
                                 .member("on", true)
                                 .member("list", std::vector{1, -2})
                                 .finish();
    EXPECT_EQ(text,
              R"({"name":"\"安\"\n","none":"","time":0.0,"nan":0.0,"on":true,"list":[1,-2]})");
}

TEST(Json, ReadsBackExactlyTheTimeThatItWrote) {
    for (int step = 0; step < 1000; ++step) {
        // Doubles of this size lie about 0.00000024 apart, so six decimals would not be enough to
        // get the same value back.
        const double time = 1'700'000'000 + step / 997.0;
        ASSERT_EQ(Document(Writer().member("time", time).finish())["time"].asDouble(), time);
    }
}

}  // namespace
}  // namespace tavicard::json
