/*
 * Drives GameOverLayer with simulated presses and checks what it reports, shows and leaves behind.
 * The fixture shares two singletons with the layer: the session supplies the score and the
 * diamonds, and purchases and shares come in through the platform. The score and the continue
 * count are set before create(), as the first texts depend on them. The numbers in reports tell
 * which button answered.
 */
#include "bridge/PaymentManager.h"
#include "social/GameOverLayer.h"
#include "state/Session.h"
#include "support/WidgetTest.h"

namespace tavicard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameOverLayerTest : public support::WidgetTest {
protected:
    Session& session = Session::getInstance();
    PaymentManager& platform = PaymentManager::getInstance();
};

TEST_F(GameOverLayerTest, GivesADiamondAndReportsContinueOnlyOnceConfirmed) {
    session.lastScore.score = 12'500;
    show(GameOverLayer::create());
    EXPECT_TRUE(showsText("1 x "));
    EXPECT_TRUE(showsText("$12,500.\n\nUse a diamond"));

    pressAndSettle("continue_button");
    press("new_game_button");  // It lies under the question.
    pressAndSettle("no_button");
    EXPECT_THAT(reports, IsEmpty());

    pressAndSettle("continue_button");
    pressAndSettle("yes_button");
    EXPECT_THAT(reports, ElementsAre(0));
    EXPECT_FALSE(shows("yes_button"));
    EXPECT_EQ(session.diamondCount, 1);
}

TEST_F(GameOverLayerTest, AfterAContinueOnlyTheOtherButtonsWork) {
    int moreShown = 0;
    platform.showMore = [&moreShown] { ++moreShown; };
    session.continueCount = 1;
    show(GameOverLayer::create());
    EXPECT_TRUE(showsText("only once"));
    EXPECT_TRUE(shows("continue_button_disabled"));

    for (const char* button : {"leaderboard_button", "new_game_button", "rate_us_button",
                               "share_button", "more_button", "next_button"})
        press(button);
    // Six presses give five reports in the order of the presses. The more_button calls showMore
    // instead, which moreShown counts.
    EXPECT_THAT(reports, ElementsAre(2, 3, 4, 5, 7));
    EXPECT_EQ(moreShown, 1);
}

TEST_F(GameOverLayerTest, PurchasesAreCreditedWhileItIsUpAndAfterItHasGone) {
    const std::int64_t before = session.player.balance;
    GameOverLayer& layer = show(GameOverLayer::create());
    // Set once the layer is up, so it has to refresh itself to show the offer and a dead continue
    // button.
    session.diamondCount = 0;
    platform.process(PaymentType::Chips1M, PaymentManager::kPaymentSucceeded);
    EXPECT_EQ(session.player.balance, before + 1'000'000);
    EXPECT_TRUE(showsText("Get a diamond"));
    EXPECT_FALSE(canPress("continue_button"));

    layer.removeFromParent();
    wait(0.1);
    platform.process(PaymentType::Chips5M, PaymentManager::kPaymentSucceeded);
    // The 1,000,000 from before the removal plus 5,000,000 after it: crediting chips does not need
    // the layer.
    EXPECT_EQ(session.player.balance, before + 6'000'000);
    EXPECT_FALSE(platform.sharePostedCallback);
}

TEST_F(GameOverLayerTest, ThanksOnceForSharing) {
    show(GameOverLayer::create());
    platform.processShare({});
    platform.processShare({});
    settle();
    EXPECT_TRUE(showsText("Thank you for sharing"));
    // A single press clears the thanks, so the second share put no second message on top.
    pressAndSettle("back_button");
    EXPECT_FALSE(showsText("Thank you for sharing"));
    EXPECT_THAT(reports, IsEmpty());
}

}  // namespace
}  // namespace tavicard
