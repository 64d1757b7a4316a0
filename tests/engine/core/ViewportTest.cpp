/*
 * Checks which part of the 640 x 1136 design is visible when it is scaled to fill a screen and the
 * excess is cut evenly.
 */
#include "engine/core/Viewport.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ViewportTest = support::EngineTest;

TEST_F(ViewportTest, AScreenOfAnotherShapeSeesTheMiddleOfTheDesign) {
    // For 320 x 480 the larger scale, 320 / 640, wins: 480 / 0.5 = 960 units of height show, and
    // (1136 - 960) / 2 = 88 are cut at either end.
    const std::pair<Size, Rect> cases[] = {
        {{320, 568}, {{0, 0}, {640, 1136}}},
        {{320, 480}, {{0, 88}, {640, 960}}},
        {{1000, 2000}, {{36, 0}, {568, 1136}}},
    };
    for (const auto& [screen, visible] : cases) {
        Viewport::getInstance().setScreenSize(screen);
        EXPECT_EQ(visibleRect(), visible) << screen.width << " x " << screen.height;
        EXPECT_EQ(windowSize(), (Size{640, 1136}));
    }
}

}  // namespace
}  // namespace engine
