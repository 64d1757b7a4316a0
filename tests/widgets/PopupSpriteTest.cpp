/*
 * Drives popups through simulated taps and presses, then checks the values collected in reports,
 * the sounds played and what is still shown. Sound depends on the shared Session settings, while
 * reports arrive regardless.
 */
#include "state/Session.h"
#include "support/WidgetTest.h"

namespace tavicard {
namespace {

using PopupSpriteTest = support::WidgetTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(PopupSpriteTest, ReportsYesAndNoWithAClickAndStaysOpen) {
    show(PopupSprite::create(PopupSprite::Mode::YesNo, "Sure?"));
    driver().tap({274, 180});
    EXPECT_THAT(driver().takeSounds(), ElementsAre("click.mp3"));

    // Muting between the taps shows that sound and reporting are independent: the second tap is
    // silent yet still adds 0 after the earlier 1.
    Session::getInstance().settings.sound_effect_on = false;
    driver().tap({366, 180});
    EXPECT_THAT(driver().takeSounds(), IsEmpty());
    EXPECT_THAT(reports, ElementsAre(1, 0));
    EXPECT_THAT(texts(), ElementsAre("Sure?"));
}

TEST_F(PopupSpriteTest, AHiddenButtonCannotBePressed) {
    auto& popup = show(PopupSprite::create(PopupSprite::Mode::OneButton, ""));
    EXPECT_FALSE(shows("yes_button"));
    press("back_button");
    popup.setButtonVisible(false);
    // Tapping by position needs no visible button; reports must keep just the one entry from the
    // press before hiding.
    driver().tap({320, 180});
    EXPECT_THAT(reports, ElementsAre(Node::kNoTag));
}

TEST_F(PopupSpriteTest, TheCheckBoxTogglesSilentlyAndKeepsItsStateWhenHidden) {
    auto& popup = show(PopupSprite::create(PopupSprite::Mode::OneButton, ""));
    popup.checkboxSelected = true;
    popup.setCheckboxMessage("Again");
    EXPECT_FALSE(showsText("Again") || shows("unselected"));

    popup.setCheckboxVisible(true);
    EXPECT_TRUE(showsText("Again"));
    // The name to press follows the current state: true shows "selected", this press makes it
    // false, and pressing "unselected" restores true.
    press("selected");
    EXPECT_FALSE(popup.checkboxSelected);
    press("unselected");
    popup.setCheckboxVisible(false);
    EXPECT_TRUE(popup.checkboxSelected);
    EXPECT_FALSE(showsText("Again") || shows("selected"));
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_THAT(driver().takeSounds(), IsEmpty());
}

}  // namespace
}  // namespace tavicard
