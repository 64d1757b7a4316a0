/*
 * Checks which pictures and buttons the offer has in each of its two modes and which numbers its
 * buttons report.
 */
#include "platform/AskRewardGraphSprite.h"
#include "support/WidgetTest.h"

namespace tavicard {
namespace {

using AskRewardGraphSpriteTest = support::WidgetTest;
using Offer = AskRewardGraphSprite;

TEST_F(AskRewardGraphSpriteTest, AnOfferReportsWatchAndCloseAndPicturesItsAmount) {
    auto& offer = show(Offer::create(Offer::Mode::Offer, "Free chips"));
    EXPECT_TRUE(shows("3k_chips"));
    offer.setAmount(Offer::Amount::Chips100K);
    // This second call must not take the 100K picture away, which is still expected below.
    offer.setAmount(Offer::Amount{3});
    EXPECT_TRUE(shows("100k_chips"));

    press("big_rewarded_video_button");
    press("no_button");
    // Watching reports 1 and closing reports 0, in the order of the presses.
    EXPECT_THAT(reports, testing::ElementsAre(1, 0));
    EXPECT_FALSE(shows("back_button"));
}

TEST_F(AskRewardGraphSpriteTest, TheOtherModeHasOnlyABackButton) {
    show(Offer::create(Offer::Mode::OneButton, "Free chips"));
    EXPECT_TRUE(canPress("back_button"));
    EXPECT_FALSE(shows("no_button") || shows("big_rewarded_video_button"));
}

}  // namespace
}  // namespace tavicard
