/*
 * Checks that the message popup takes its size from the shape of the screen, and that it cannot be
 * created without its picture.
 */
#include "engine/core/Viewport.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "widgets/PopupMessage.h"

namespace tavicard {
namespace {

using PopupMessageTest = support::EngineTest;

TEST_F(PopupMessageTest, IsAsLargeAsTheScreenShowsWhole) {
    const auto sizeOn = [](Size screen) {
        engine::Viewport::getInstance().setScreenSize(screen);
        return PopupMessage::create()->boundingBox().size;
    };
    EXPECT_EQ(sizeOn({640, 1136}), (Size{640, 960}));
    // A narrow screen limits the width, 1136 * 540 / 1170 = 524.3, and a squat one the height, 640
    // * 1024 / 768 = 853.3.
    EXPECT_NEAR(sizeOn({540, 1170}).width, 524.3, 0.1);
    EXPECT_NEAR(sizeOn({768, 1024}).height, 853.3, 0.1);
}

TEST_F(PopupMessageTest, IsNotMadeWithoutItsPicture) {
    engine::files().setAssetFolder(folder.path());
    EXPECT_EQ(PopupMessage::create(), nullptr);
}

}  // namespace
}  // namespace tavicard
