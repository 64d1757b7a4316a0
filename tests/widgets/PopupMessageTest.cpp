#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "widgets/PopupMessage.h"

namespace tavicard {
namespace {

using PopupMessageTest = support::EngineTest;

TEST_F(PopupMessageTest, IsAsWideAsTheScreen) {
    const auto chart = PopupMessage::create();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->boundingBox().size, (Size{640, 960}));
}

TEST_F(PopupMessageTest, IsNotMadeWithoutItsPicture) {
    engine::files().setAssetFolder(folder.path());
    EXPECT_EQ(PopupMessage::create(), nullptr);
}

}  // namespace
}  // namespace tavicard
