/*
 * Checks the geometry helpers for sprites: scaling to a size, finding the sprite under a point and
 * testing two sprites for contact. The sprites are built in memory with a position and a size, and
 * need no scene.
 */
#include "support/EngineTest.h"
#include "widgets/NodeUtils.h"

namespace tavicard {
namespace {

using NodeUtilsTest = support::EngineTest;

std::shared_ptr<Sprite> spriteAt(Vec2 position, Size size = {100, 100}) {
    auto sprite = make<Sprite>();
    sprite->setPosition(position);
    sprite->setContentSize(size);
    return sprite;
}

TEST_F(NodeUtilsTest, ScalesByWholePixelsAndLeavesANodeWithoutASizeAlone) {
    for (const auto& [content, scale] :
         {std::pair{Size{100.9F, 50}, Vec2{2, 0.5F}}, {{0.5F, 100}, {1, 1}}, {{100, 0}, {1, 1}}}) {
        // The size is cut to whole pixels first: 100.9 counts as 100, so 200 / 100 gives 2. A
        // width of 0.5 counts as 0, and such a node keeps its scale of 1.
        const auto sprite = spriteAt({}, content);
        NodeUtils::scaleToPixel(*sprite, {200, 25});
        EXPECT_EQ(sprite->scale(), scale);
    }
}

TEST_F(NodeUtilsTest, TheFirstVisibleSpriteUnderAPointIsHit) {
    const auto hidden = spriteAt({});
    const auto left = spriteAt({});
    const auto right = spriteAt({60, 0});
    hidden->setVisible(false);
    const std::vector sprites{hidden.get(), left.get(), right.get()};
    // Both visible sprites cover this point, and the earlier one in the list wins. The hidden one
    // comes first of all but is passed over.
    EXPECT_EQ(NodeUtils::getHitSprite(sprites, {30, -40}), left.get());
    EXPECT_EQ(NodeUtils::getHitSprite(sprites, {70, 0}), right.get());
    EXPECT_EQ(NodeUtils::getHitSprite(sprites, {0, 51}), nullptr);
}

TEST_F(NodeUtilsTest, SpritesIntersectWhenTheyTouchWhateverTheirScale) {
    // The results fit unscaled boxes with the position as lower left corner: 0 to 100 touches a
    // box starting at 100, but not one starting at 101 or ending at -1.
    const auto sprite = spriteAt({});
    sprite->setScale(5);
    EXPECT_TRUE(NodeUtils::isIntersect(*sprite, *spriteAt({100, 100}, {10, 10})));
    EXPECT_FALSE(NodeUtils::isIntersect(*sprite, *spriteAt({101, 0})));
    EXPECT_FALSE(NodeUtils::isIntersect(*sprite, *spriteAt({-11, 0}, {10, 10})));
}

}  // namespace
}  // namespace tavicard
