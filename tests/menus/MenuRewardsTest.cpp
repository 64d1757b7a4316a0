/*
 * Follows chips from a reward to the balance: the refill for a low balance, the prize for a
 * watched video, and the offers that lead to the video. The tests report a finished video through
 * PaymentManager as the platform would, and fix the random source first, because the prize is
 * drawn at that report. The prize then waits as a pending amount until its notice is closed.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "menus/MenuTest.h"

namespace tavicard {
namespace {

using MenuRewardsTest = MenuTest;
using testing::ElementsAre;

TEST_F(MenuRewardsTest, TheRefillTopsUpALowBalance) {
    // One chip below the limit is enough for a refill. The second launch starts at exactly 10,000
    // and gets none.
    launchWithVideo([] { session().player.balance = 9'999; });
    EXPECT_TRUE(says("Refill message"));
    pressAndSettle("back_button");
    EXPECT_THAT(texts(), testing::Contains("$10,000"));

    launchWithVideo();
    EXPECT_EQ(session().player.balance, 10'000);
    EXPECT_FALSE(says("Refill message"));
}

TEST_F(MenuRewardsTest, TheRefillLeavesChipsThatCameMeanwhile) {
    launchWithVideo([] { session().player.balance = 0; });
    session().addChips(50'000);
    pressAndSettle("back_button");
    // The refill raises the balance to 10,000 when the notice closes, and neither adds to a higher
    // one nor lowers it.
    EXPECT_EQ(session().player.balance, 50'000);
}

TEST_F(MenuRewardsTest, AWatchedVideoPaysOnceAndHoldsTheNextBack) {
    launchWithVideo();
    pressAndSettle("video_dot_button");
    EXPECT_TRUE(showsText("$1,000, $50,000, $1,000,000"));
    pressAndSettle("no_button");
    EXPECT_EQ(requests(), Requests{});
    EXPECT_FALSE(settings().should_ask_reward);

    pressAndSettle("video_dot_button");
    pressAndSettle("big_rewarded_video_button");
    EXPECT_THAT(requests(), ElementsAre("show 10"));
    // 70 is the lowest draw that wins 50,000.
    engine::setRandomSource([] { return 70; });
    PaymentManager::getInstance().onRewardReceived();
    settle();
    EXPECT_TRUE(showsText("won $50,000"));
    // Nothing is paid while the notice is open.
    EXPECT_EQ(session().player.balance, 10'000);
    press("back_button");
    // Two presses in quick succession must pay once: 10,000 and 50,000 make 60,000, not 110,000.
    pressAndSettle("back_button");
    EXPECT_TRUE(showsText("$60,000") && shows("video_button"));

    launchWithVideo();
    // A video is loaded again, yet the button stays without its dot after the restart, as one was
    // just watched.
    EXPECT_TRUE(showsText("$60,000") && shows("video_button"));
}

TEST_F(MenuRewardsTest, ThePrizesComeSeventyTwentyAndTenTimesInAHundred) {
    launchWithVideo();
    // Draws 0 to 69 win the small prize, 70 to 89 the middle one and 90 to 99 the large one. A
    // draw of 100 lies outside the range and falls back to the small prize.
    for (const auto& [draw, chips] : {std::pair{0, 1'000},
                                      {69, 1'000},
                                      {70, 50'000},
                                      {89, 50'000},
                                      {90, 1'000'000},
                                      {99, 1'000'000},
                                      {100, 1'000}}) {
        engine::setRandomSource([draw = draw] { return draw; });
        PaymentManager::getInstance().onRewardReceived();
        EXPECT_EQ(session().pendingRewardAmount, chips) << draw;
        settle();
        // The notice must be closed before the next draw, because a report that comes while a
        // prize is on show does not change it.
        pressAndSettle("back_button");
    }
}

TEST_F(MenuRewardsTest, ARewardReportedTwicePaysThePrizeOnShow) {
    launchWithVideo();
    // The first report wins 1,000,000. The second would win 1,000 but must neither replace the
    // prize nor add to it, so the balance ends at 1,010,000.
    for (const int draw : {90, 0}) {
        engine::setRandomSource([draw] { return draw; });
        PaymentManager::getInstance().onRewardReceived();
    }
    settle();
    EXPECT_TRUE(showsText("won $1,000,000"));
    pressAndSettle("back_button");
    EXPECT_FALSE(shows("popup"));
    EXPECT_EQ(session().player.balance, 1'010'000);
}

TEST_F(MenuRewardsTest, TheMenuHearsOfRewardsAgainAfterTheShop) {
    launchWithVideo();
    pressAndSettle("buy_button");
    pressAndSettle("back_button");
    PaymentManager::getInstance().onRewardReceived();
    EXPECT_TRUE(showsText("You won"));
}

TEST_F(MenuRewardsTest, AnOfferWithItsBoxStoresTheBox) {
    launchWithVideo();
    // The box is stored with either answer: here it is cleared and No is pressed, below it is
    // ticked and Yes is pressed.
    menu().rewards().popAskRewardGraph(BannerType::MenuRewardedVideo, true);
    settle();
    press("selected");
    pressAndSettle("no_button");
    EXPECT_FALSE(settings().should_ask_reward);

    menu().rewards().popAskReward();
    settle();
    press("unselected");
    pressAndSettle("yes_button");
    EXPECT_TRUE(settings().should_ask_reward);
    EXPECT_THAT(requests(), ElementsAre("show 10"));
}

TEST_F(MenuRewardsTest, AfterAnAdvertisementTheMusicResumesAndTheNextOnesLoad) {
    launchWithVideo();
    platform().ready = true;
    for (const auto finish :
         {&PaymentManager::onRewardedVideoFinished, &PaymentManager::onInterstitialFinished}) {
        // The music is silenced first, so that hearing it afterwards is the work of the finish
        // call.
        engine::audio().stopBackgroundMusic();
        (PaymentManager::getInstance().*finish)();
        EXPECT_TRUE(engine::audio().isBackgroundMusicPlaying());
        EXPECT_THAT(requests(), ElementsAre("load 5", "load 0"));
    }
}

}  // namespace
}  // namespace tavicard
