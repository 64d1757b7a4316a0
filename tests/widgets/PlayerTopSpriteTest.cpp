/*
 * Checks the bar at the top of the screen that shows an avatar, the balance and a button for
 * buying chips. Each test adds a bar to the stage, changes it through its setters and judges it by
 * what the driver shows.
 */
#include "engine/io/Files.h"
#include "state/Session.h"
#include "state/Utils.h"
#include "support/WidgetTest.h"
#include "widgets/PlayerTopSprite.h"

namespace tavicard {
namespace {

class PlayerTopSpriteTest : public support::WidgetTest {
protected:
    static PlayerTopSprite& addBar(PressHandler onBuyChips = {}) {
        return *PlayerTopSprite::addTo(stage(), std::move(onBuyChips));
    }
    // Finds the balance by its leading dollar sign. Without such a text an empty Shown comes back,
    // so the checks fail on its content.
    drive::Shown balance() {
        for (const drive::Shown& node : driver().shown())
            if (node.content.starts_with('$')) return node;
        return {};
    }
};

TEST_F(PlayerTopSpriteTest, HangsFromTheTopOfEveryScreenAndReportsItsButtonSilently) {
    for (const auto& [screen, scale] : {std::pair{support::kSquatScreen, 1.F},
                                        {support::kUsualScreen, 1},
                                        {support::kTallScreen, 0.9F}}) {
        launchToStage(screen);
        int presses = 0;
        addBar([&](Node*) { ++presses; });
        // The button's offset from the top centre shrinks with the bar: at 0.9 it lies 153 to the
        // right and 81 down.
        driver().tap({320 + 170 * scale, engine::visibleRect().top() - 90 * scale});
        EXPECT_EQ(presses, 1);
        EXPECT_NEAR(pictures("add_button").at(0).size.width, 52 * scale, 0.01);
        EXPECT_THAT(driver().takeSounds(), testing::IsEmpty());
    }
}

TEST_F(PlayerTopSpriteTest, TheBalanceChangesAtThePeakOfItsPulseToTheLatestValue) {
    Session::getInstance().settings.language = Settings::Language::SimplifiedChinese;
    PlayerTopSprite& bar = addBar();
    bar.setBalance(1'500'000'000, false);
    const drive::Shown before = balance();
    EXPECT_EQ(before.content, "$1.5000000B");

    // The second value arrives while the first is still waiting for the peak. At 0.05 seconds the
    // old text has grown but not changed, at 0.12 it reads "$2,000", and by 0.32 it is back at its
    // resting size. The 1 is not what appears at the peak.
    bar.setBalance(1, true);
    wait(0.05);
    bar.setBalance(2'000, true);
    EXPECT_EQ(balance().content, before.content);
    EXPECT_GT(balance().size.height, before.size.height);
    wait(0.07);
    EXPECT_EQ(balance().content, "$2,000");
    wait(0.2);
    EXPECT_EQ(balance().size, before.size);
}

TEST_F(PlayerTopSpriteTest, AnAvatarThatCannotBeShownBecomesTheEmptyOne) {
    const std::string picture = Utils::imagePath() + "picture.png";
    const std::string damaged = Utils::imagePath() + "damaged.png";
    // Makes one real picture from a screenshot and one file that holds plain text under a
    // picture's name.
    ASSERT_TRUE(driver().shot(picture) && engine::Files::write(damaged, "no picture"));
    PlayerTopSprite& bar = addBar();
    const auto expectAvatar = [this](const std::string& name) {
        const drive::Shown avatar = driver().shown().at(1);
        EXPECT_EQ(avatar.content, name);
        EXPECT_NEAR(avatar.size.width, 122, 0.01);
        EXPECT_NEAR(avatar.size.height, 122, 0.01);
    };

    for (const int index : {70, -1}) {
        // Showing a valid avatar first proves that the empty one comes from the bad index and was
        // not there already. The picture files below are tested the same way.
        bar.setAvatarIndex(69);
        expectAvatar("avatar69.png");
        bar.setAvatarIndex(index);
        expectAvatar("avatar_empty.png");
    }
    // One file exists but cannot be read as a picture, and the other path names no file.
    for (const std::string& path : {damaged, picture + ".gone"}) {
        bar.setAvatarImage(picture);
        expectAvatar(picture);
        bar.setAvatarImage(path);
        expectAvatar("avatar_empty.png");
    }
}

}  // namespace
}  // namespace tavicard
