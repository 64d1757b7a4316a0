/*
 * Opens two scenes by name and checks that they show their text and picture and that the corner
 * button ends the game.
 */
#include "support/GameTest.h"

namespace tavicard {
namespace {

using TemplateScenesTest = support::GameTest;

TEST_F(TemplateScenesTest, TheCornerButtonEndsTheGame) {
    for (const char* name : {"HelloWorld", "Leaderboard"}) {
        // The button ends the game, so each scene needs a fresh launch.
        launchAsRegular({}, support::kSquatScreen);
        ASSERT_TRUE(driver().open(name));
        EXPECT_EQ(sceneName(), name);
        EXPECT_TRUE(showsText("Hello World") && shows("HelloWorld"));
        EXPECT_FALSE(driver().hasEnded());
        press("CloseNormal");
        EXPECT_TRUE(driver().hasEnded());
    }
}

}  // namespace
}  // namespace tavicard
