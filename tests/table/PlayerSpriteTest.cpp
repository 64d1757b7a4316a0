/*
 * Exercises a player's seat on the table as a widget: its select button, its money labels and its
 * avatar. Balance changes may be animated, so the tests read the labels both before and after
 * settling. Avatar downloads go to a fake network that counts the requests started.
 */
#include "engine/gfx/Image.h"
#include "support/FakeHttp.h"
#include "support/WidgetTest.h"
#include "table/PlayerSprite.h"

namespace tavicard {
namespace {

using support::FakeHttp;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using PlayerSpriteTest = support::WidgetTest;

TEST_F(PlayerSpriteTest, TheSelectButtonReportsSilentlyWhileItIsShown) {
    PlayerSprite& seat = show(PlayerSprite::create());
    driver().takeSounds();
    // The position is kept because the picture can't be looked up once hidden; the second tap must
    // hit the same spot.
    const Vec2 button = pictures("select_button").at(0).centre;
    driver().tap(button);
    seat.hideButton();
    driver().tap(button);
    EXPECT_THAT(reports, SizeIs(1));
    EXPECT_THAT(driver().takeSounds(), IsEmpty());
}

TEST_F(PlayerSpriteTest, ShowsTheNewestBalanceAndEitherTheBetOrTheWinnings) {
    PlayerSprite& seat = show(PlayerSprite::create());
    EXPECT_THAT(texts(), ElementsAre("Guest", "$2,000,000"));

    seat.setName("Ada");
    seat.setBalance(12'500, true);
    seat.setBet(500);
    // The bet appears at once, while the animated balance still shows its old figure.
    EXPECT_THAT(texts(), ElementsAre("Ada", "$2,000,000", "$500"));
    settle();
    EXPECT_THAT(texts(), Contains("$12.50K"));

    seat.setBalance(1, true);
    // An unanimated balance must win over the animation towards 1 that is still running.
    seat.setBalance(2'500'000, false, false);
    seat.setAmountWon(0, true);
    settle();
    EXPECT_THAT(texts(), ElementsAre("Ada", "$2,500K", "+$0"));
    seat.setBet(20'000);
    EXPECT_THAT(texts(), ElementsAre("Ada", "$2,500K", "$20.00K"));
}

TEST_F(PlayerSpriteTest, DownloadsAnAvatarOnceAndAgainAfterThreeFailures) {
    FakeHttp& network = FakeHttp::install();
    PlayerSprite& seat = show(PlayerSprite::create());
    const auto askTwice = [&] {
        for (int i = 0; i < 2; ++i) seat.setAvatarUrl("ada", "https://example.com/ada.png");
        settle();
    };
    askTwice();
    // Two requests for one picture share a download, which is tried three times before the empty
    // avatar stays.
    EXPECT_THAT(network.started, SizeIs(3));
    EXPECT_TRUE(shows("avatar_empty"));

    network.answerAll(FakeHttp::reply(engine::Image{1, 1, {engine::kWhite}}.encodePng()));
    askTwice();
    EXPECT_THAT(network.started, SizeIs(4));
    EXPECT_FALSE(shows("avatar_empty"));

    // A stored picture may be out of date.
    seat.setAvatarIndex(3);
    askTwice();
    EXPECT_THAT(network.started, SizeIs(5));
}

}  // namespace
}  // namespace tavicard
