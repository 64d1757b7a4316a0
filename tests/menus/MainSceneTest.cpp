/*
 * Presses the buttons of the main menu and checks where each leads: to another scene, to a
 * question, or to a request that the fake platform records. Reading the requests also empties
 * them, so each check sees what came since the last one. Tests that change the platform's state
 * after the menu was built either build a new menu or call the manager or the menu to pass the
 * change on.
 */
#include "menus/MenuTest.h"
#include "platform/Endpoints.h"

namespace tavicard {
namespace {

using Item = MainScene::BottomItem;
using testing::Contains;
using testing::ElementsAre;

class MainSceneTest : public MenuTest {
protected:
    // Finds the first picture on screen whose name starts with "cat". The result is empty when
    // there is none, so check it before using the position.
    std::optional<Vec2> cat() {
        for (const drive::Shown& node : driver().shown())
            if (node.content.starts_with("cat")) return node.centre;
        return {};
    }
};

TEST_F(MainSceneTest, EachModeButtonLeadsToItsMode) {
    launchToLogo();
    for (const auto& [button, scene] :
         {std::pair{"basic_strategy_training_button", "BasicStrategyLevelScene"},
          {"running_count_training_button", "RunningCountLevelScene"},
          {"true_count_training_button", "TrueCountLevelScene"},
          {"enter_game_button", "Game"}}) {
        // The last press left the menu, so each round builds a new one.
        comeHome();
        press(button);
        EXPECT_EQ(sceneName(), scene);
    }
}

TEST_F(MainSceneTest, TheBackKeyAsksOnceAndYesLeadsToTheGoodbye) {
    launchWithVideo();
    driver().back();
    // The second press finds the question already open. If it opened another, one No would leave a
    // question on the screen.
    driver().back();
    settle();
    pressAndSettle("no_button");
    EXPECT_FALSE(says("Do you confirm to quit?"));

    pressAndSettle("settings_button");
    // The key has to ask from within the settings too.
    driver().back();
    settle();
    press("yes_button");
    EXPECT_EQ(sceneName(), "ThankYouScene");
    press("back_button");
    EXPECT_THAT(requests(), ElementsAre("show 5", "finish"));

    // The manager is shared and stays after the menu has gone, so a callback left in a slot would
    // call into a scene that no longer exists.
    const PaymentManager& slots = PaymentManager::getInstance();
    EXPECT_FALSE(slots.rewardReceivedCallback || slots.rewardedVideoFinishedCallback ||
                 slots.rewardedVideoReceivedCallback || slots.interstitialFinishedCallback ||
                 slots.textReceivedCallback);
}

TEST_F(MainSceneTest, TheVideoButtonAndTheCatWakeWhenAVideoHasLoaded) {
    // No video is loaded on this path, which gives the sleeping button and no cat.
    launchToLogo();
    comeHome();
    EXPECT_FALSE(cat());
    pressAndSettle("video_button");
    EXPECT_TRUE(says("No reward"));
    pressAndSettle("back_button");

    // The fake's list is filled before the manager reports the video, so a menu that looks at the
    // list on hearing the report finds it there.
    platform().loaded = {BannerType::MenuRewardedVideo};
    PaymentManager::getInstance().onRewardedVideoReceived();
    EXPECT_TRUE(shows("video_dot_button"));
    ASSERT_TRUE(cat());
    // A tap 80 units to the side must miss the cat, while one on its centre opens the offer.
    driver().tap(*cat() + Vec2{80, 0});
    EXPECT_FALSE(shows("random_chips"));
    driver().tap(*cat());
    EXPECT_TRUE(shows("random_chips"));
}

TEST_F(MainSceneTest, ASquatScreenHasNoCat) {
    launchWithVideo({}, support::kSquatScreen);
    // The video button is awake, so the cat is missing because of the screen and not for want of a
    // video.
    EXPECT_TRUE(shows("video_dot_button"));
    EXPECT_FALSE(cat());
}

TEST_F(MainSceneTest, OnlyEuropeHasThePrivacyButton) {
    launchWithVideo();
    EXPECT_FALSE(shows("privacy_button"));
    // Without its neighbour the share button stands in the middle of the 640 wide design.
    EXPECT_FLOAT_EQ(pictures("share_link_button").at(0).centre.x, 320);

    platform().inEurope = true;
    comeHome();
    press("privacy_button");
    press("share_link_button");
    EXPECT_THAT(requests(), ElementsAre("privacy form", "share"));
}

TEST_F(MainSceneTest, TheLinkLeadsToTheArticleInTheUsersLanguage) {
    using enum Settings::Language;
    const std::string english =
        "link https://blog.test/2019/07/how-to-win-at-blackjack-card-counting.html";
    // Both Chinese languages share one article, and Indonesian gets the English one.
    const std::string chinese = "link https://blog.test/2019/07/21-21.html";
    launchWithVideo();
    Endpoints::getInstance().blogHost = "https://blog.test";
    for (const auto& [language, request] : {std::pair{English, english},
                                            {SimplifiedChinese, chinese},
                                            {TraditionalChinese, chinese},
                                            {Indonesian, english}}) {
        settings().language = language;
        // No comes first and must open nothing, since exactly one link is expected after both
        // answers.
        for (const char* answer : {"no_button", "yes_button"}) {
            pressAndSettle("link_button");
            pressAndSettle(answer);
        }
        EXPECT_THAT(requests(), ElementsAre(request));
    }
}

TEST_F(MainSceneTest, TheItemsWithoutAButtonAskTheirQuestions) {
    launchWithVideo();
    // Yes to the upgrade question sends nothing and just closes it, hence the empty list.
    for (const auto& [item, onYes] : {std::pair{Item::Gift, Requests{"more apps"}},
                                      {Item::Feedback, {"feedback"}},
                                      {Item::RateUs, {"rate"}},
                                      {Item::Upgrade, {}}}) {
        menu().onBottomButton(item);
        settle();
        pressAndSettle("yes_button");
        EXPECT_EQ(requests(), onYes);
        EXPECT_FALSE(shows("popup"));
    }
}

TEST_F(MainSceneTest, ACouponShowsInTheHeader) {
    launchWithVideo();
    ASSERT_TRUE(scoreStore().addCoupon("GIFT", 5'000));
    menu().onBottomButton(Item::Coupon);
    EXPECT_THAT(requests(), ElementsAre("text"));
    // Plays the part of the user typing the code. The coupon's 5,000 chips on top of the usual
    // 10,000 make the $15,000 in the header.
    PaymentManager::getInstance().onTextReceived("GIFT");
    EXPECT_TRUE(shows("purple_spin22"));
    settle();
    EXPECT_TRUE(showsText("$15,000"));
}

TEST_F(MainSceneTest, TheSecondCatOffersAnAdvertisementWithItsInterstitial) {
    launchToLogo([] { settings().interstitial_time = engine::now(); });
    comeHome();
    platform().loaded = {BannerType::Popup, BannerType::Interstitial};
    // The banners were loaded after the menu was built, so the cat has to be set up again by hand.
    menu().setUpPotatoButton();
    ASSERT_TRUE(cat());
    driver().tap(*cat() + Vec2{0, 60});  // Above the mode buttons.
    settle();
    pressAndSettle("yes_button");
    pressAndSettle("next_button");
    EXPECT_THAT(requests(), Contains("show 5"));
    EXPECT_FALSE(shows("popup"));
}

}  // namespace
}  // namespace tavicard
