#include <gmock/gmock.h>

#include "engine/core/Utf8.h"
#include "engine/scene/Label.h"
#include "engine/text/FontCache.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

constexpr std::string_view kName = "Ann 😀🎲";
constexpr float kSize = 32;
// The faces that names and headings are written in.
constexpr std::array kFonts{"fonts/SourceHanSans-Bold.otf", "fonts/TheSerif-ExtraBold Plain.ttf"};

class TrueTypeFontTest : public support::SceneTest {
protected:
    static const Font& font(const char* name) { return *FontCache::getInstance().font(name); }
};

TEST_F(TrueTypeFontTest, EmojiComeFromTheFallbackOnTheLine) {
    for (const char* name : kFonts) {
        SCOPED_TRACE(name);
        const Font& face = font(name);
        const Font::Line plain = face.typeset(U"Ann", kSize);
        ASSERT_EQ(plain.pieces.size(), 1U);
        EXPECT_FALSE(plain.pieces[0].keepsColours);

        const Font::Line line = face.typeset(utf8::decode(kName), kSize);
        ASSERT_EQ(line.pieces.size(), 2U);
        const auto& [frame, target, keepsColours] = line.pieces[1];
        EXPECT_TRUE(keepsColours);
        // Two pictures of about an em each, after the letters and within the line.
        EXPECT_NEAR(target.size.width, 2 * 1.25 * kSize, 4);
        EXPECT_NEAR(target.left(), line.pieces[0].target.right(), 1);
        EXPECT_GE(target.bottom(), 0);
        EXPECT_LE(target.top(), face.lineHeight(kSize));
    }
}

TEST_F(TrueTypeFontTest, LayoutMeasuresEmojiAsTheyAreDrawn) {
    for (const char* name : kFonts) {
        SCOPED_TRACE(name);
        const Font& face = font(name);
        EXPECT_GT(face.advance(U'😀', kSize), kSize);
        const float width = face.typeset(utf8::decode(kName), kSize).width;
        const TextLayout natural = layOutText(kName, face, kSize, {});
        EXPECT_NEAR(natural.width, width, 2);

        // In a box that is too narrow, the name shrinks until what is drawn fits.
        const Size box{width * 0.8F, 45};
        const TextLayout shrunk = layOutText(kName, face, kSize, box);
        ASSERT_EQ(shrunk.lines.size(), 1U);
        EXPECT_LT(shrunk.size, kSize);
        EXPECT_LE(face.typeset(shrunk.lines[0], shrunk.size).width, box.width + 1);
    }
}

TEST_F(TrueTypeFontTest, EmojiKeepTheirColoursInATintedLabel) {
    constexpr Color kRed{255, 0, 0};
    auto* label = scene->addChild(
        make<Label>(std::string(kName), LabelStyle{.font = kFonts[0], .size = 40, .color = kRed}),
        {320, 568});
    const Rect area = label->boundingBox();
    const Image image = director().capture();
    int untinted = 0;
    for (int y = int(1136 - area.top()); y < int(1136 - area.bottom()); ++y) {
        for (int x = int(area.left()); x < int(area.right()); ++x)
            untinted += image.at(x, y).g > 100 ? 1 : 0;
    }
    // The yellow face and the white die, which a red tint would have left without green.
    EXPECT_GT(untinted, 200);
}

}  // namespace
}  // namespace engine
