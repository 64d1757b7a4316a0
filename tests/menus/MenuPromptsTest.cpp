/*
 * Checks which prompt, if any, greets the user when the menu is built: the refill, a video, an
 * offer, the like question or the loading notice. The choice depends on the balance, the time
 * passed, the loaded banners, whether tracking is allowed and what the session remembers. Tests
 * therefore set this state and move the clock first, then build a menu and read the greeting.
 */
#include "menus/MenuTest.h"

namespace tavicard {
namespace {

constexpr double kFourDays = 4 * 24 * 60 * 60;

class MenuPromptsTest : public MenuTest {
protected:
    /// Everything that the menu is showing or has just played.
    std::string greeting() {
        // Names are joined, so two prompts at once would give a word such as "offerlike" that
        // matches no expected greeting.
        std::string all;
        if (says("Refill message")) all += "refill";
        // Reading the requests empties them, so a video is reported by the first call after it was
        // shown and not by a second one.
        if (requests() == Requests{"show 10"}) all += "video";
        if (shows("random_chips")) all += "offer";
        if (says("Do you like this game?")) all += "like";
        if (says("Loading AD iPhone")) all += "loading";
        return all;
    }

    std::string greetingAfter(double seconds) {
        // The clock moves before the menu is built, because the new menu picks its prompt by the
        // time it finds.
        skipTime(seconds);
        comeHome();
        return greeting();
    }

    void launchWithoutVideo() {
        launchToLogo();
        comeHome();
    }
};

TEST_F(MenuPromptsTest, AtMostOnePromptGreetsTheUser) {
    // Each row names what differs from a rich user who returns after four days with tracking
    // allowed. Times lie on both sides of the limits: 899 seconds bring no offer but -901 do, so a
    // clock set back counts by its distance. An overdue like question waits for 1,800 seconds and
    // the loading notice for 300. The first row has a video requested and loaded too, yet the
    // refill wins.
    const struct Case {
        const char* greeting;
        double sinceLaunch = kFourDays;
        bool poor = false, requested = false, video = false, firstMenu = false, advert = false;
        bool likeOverdue = false, tracking = true;
    } cases[] = {
        {.greeting = "refill", .poor = true, .requested = true, .video = true},
        {.greeting = "video", .requested = true, .video = true, .firstMenu = true},
        {.greeting = "", .video = true, .firstMenu = true, .tracking = false},
        {.greeting = "offer", .video = true, .advert = true},
        {.greeting = "offer", .video = true, .tracking = false},
        {.greeting = "offer", .sinceLaunch = -901, .video = true},
        {.greeting = "", .sinceLaunch = 899, .video = true},
        {.greeting = "like", .requested = true, .tracking = false},
        {.greeting = "", .advert = true, .tracking = false},
        {.greeting = "", .sinceLaunch = 1'801},
        {.greeting = "", .sinceLaunch = 1'799, .likeOverdue = true},
        {.greeting = "like", .sinceLaunch = 1'801, .likeOverdue = true},
        {.greeting = "", .sinceLaunch = 299, .tracking = false},
        {.greeting = "loading", .sinceLaunch = 301, .tracking = false},
    };
    for (const Case& test : cases) {
        launchToLogo([&] {
            session().player.balance = test.poor ? 0 : 10'000;
            settings().ask_like_time = test.likeOverdue ? 1 : 0;
        });
        if (test.video) platform().loaded = {BannerType::MenuRewardedVideo};
        PaymentManager::getInstance().isTrackingEnabledRequest = [&] { return test.tracking; };
        session().mainSceneShown = !test.firstMenu;
        session().justWatchedAdvert = test.advert;
        // The logo moves on to the menu as time passes. It is stopped so that the jump of the
        // clock leaves building the menu to comeHome().
        engine::director().runningScene()->layer()->unscheduleUpdate();
        skipTime(test.sinceLaunch);

        comeHome(test.requested);
        // The distance from the start of the array is the number of the row.
        EXPECT_EQ(greeting(), test.greeting) << "case " << &test - cases;
        // One new menu uses the mark up, whichever prompt it chose.
        EXPECT_FALSE(session().justWatchedAdvert);
    }
}

TEST_F(MenuPromptsTest, APromptIsNotRepeatedAtTheNextReturn) {
    launchWithVideo();
    EXPECT_EQ(greetingAfter(kFourDays), "offer");
    // No time passes between these returns, so the like question was due all along and had given
    // way to the offer.
    EXPECT_EQ(greetingAfter(0), "like");
    EXPECT_EQ(greetingAfter(0), "");
}

TEST_F(MenuPromptsTest, TheLikeQuestionReturnsUntilTheUserGivesAnOpinion) {
    for (const auto& [like, request] :
         {std::pair{"yes_button", "rate"}, {"no_button", "feedback"}}) {
        // An opinion outlasts a launch, so the second round has to clear the one given in the
        // first.
        launchToLogo([] { settings().has_rated = false; });
        comeHome();
        // No to the follow-up counts as no opinion, and the question is back four days later. Yes
        // sends the one request expected below.
        for (const char* answer : {"no_button", "yes_button"}) {
            ASSERT_EQ(greetingAfter(kFourDays), "like");
            pressAndSettle(like);
            pressAndSettle(answer);
            EXPECT_FALSE(shows("popup"));
        }
        EXPECT_EQ(requests(), Requests{request});

        launchWithoutVideo();
        EXPECT_EQ(greetingAfter(4 * kFourDays), "");
    }
}

TEST_F(MenuPromptsTest, TheLoadingSpinnerStaysInsideASmallerPanel) {
    launchWithVideo({}, support::kTallScreen);
    menu().prompts().popLoadingAD();
    const drive::Shown spinner = pictures("spin22").at(0);
    settle();
    const drive::Shown panel = pictures("popup").at(0);
    // Heights grow upwards, so this compares the lower edges and wants more than 20 units between
    // them.
    EXPECT_GT(spinner.centre.y - spinner.size.height / 2,
              panel.centre.y - panel.size.height / 2 + 20);
}

TEST_F(MenuPromptsTest, TheLoadingNoticeClosesItselfAfterTenSeconds) {
    launchWithoutVideo();
    PaymentManager::getInstance().isTrackingEnabledRequest = [] { return false; };
    ASSERT_EQ(greetingAfter(301), "loading");
    EXPECT_FALSE(shows("back_button"));
    EXPECT_TRUE(spins());
    // There is no back button, so time alone closes the notice: it still stands after nine seconds
    // and is gone after the tenth.
    wait(9);
    EXPECT_EQ(greeting(), "loading");
    wait(1);
    EXPECT_EQ(greeting(), "");
    EXPECT_FALSE(spins());
    EXPECT_EQ(greetingAfter(0), "");
}

}  // namespace
}  // namespace tavicard
