/*
 * Feeds texts and boxes to the layout and compares the lines and the font size that come out. A
 * font with square characters makes every width a plain product: five characters at size 10 are 50
 * wide.
 */
#include <gtest/gtest.h>

#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// Every character is an em wide, and a line is one and a half high.
struct SquareFont : Font {
    float naturalSize() const override { return 10; }
    float lineHeight(float size) const override { return size * 1.5F; }
    float advance(char32_t, float size) const override { return size; }
    Line typeset(std::u32string_view, float) const override { return {}; }
};

TEST(TextLayoutTest, WrapsShrinksAndCutsOff) {
    // A box side of zero sets no limit. In {40, 0} four characters fit, but a full stop may not
    // begin a line, so the character before it moves down too. Seven characters in a width of 50
    // need size 7. At size 5, a width of 30 holds six characters, and the dots take three places
    // of the last line. Broken UTF-8 turns into U+FFFD and a zero byte into a space.
    const struct {
        std::string text;
        Size box;
        std::vector<std::u32string> lines;
        float size;
    } cases[] = {
        {"", {50, 50}, {U""}, 10},
        {"no box at all", {}, {U"no box at all"}, 10},
        {"aa bb  cc dd", {50, 0}, {U"aa bb", U"cc dd"}, 10},
        {"a\n\nb\n", {50, 100}, {U"a", U"", U"b", U""}, 10},
        {"一二三四五六", {40, 0}, {U"一二三四", U"五六"}, 10},
        {"一二三四。五", {40, 0}, {U"一二三", U"四。五"}, 10},
        {"一二$100", {50, 0}, {U"一二", U"$100"}, 10},
        {"low", {50, 4}, {U"low"}, 10},
        {"low\n", {50, 12}, {U"low"}, 10},
        {"toolong", {50, 100}, {U"toolong"}, 7},
        {"aa bb cc", {50, 12}, {U"aa bb cc"}, 6},
        {std::string(10'000, 'x'), {30, 14}, {U"xxxxxx", U"xxx..."}, 5},
        {std::string("a\xFF\xE4\0b", 5), {}, {U"a\uFFFD\uFFFD b"}, 10},
    };
    for (const auto& [text, box, lines, size] : cases) {
        // Shortened, so that the text of 10,000 characters does not flood a failure message.
        SCOPED_TRACE(text.substr(0, 20));
        const TextLayout layout = layOutText(text, SquareFont(), 10, box);
        EXPECT_EQ(layout.lines, lines);
        EXPECT_EQ(layout.size, size);
    }
}

}  // namespace
}  // namespace engine
