/*
 * Tests the profile popup from the main menu: the name, the pages of avatars, their prices and the
 * Facebook picture. ProfileTest opens the popup, turns pages and finds the lit cells; SignInTest
 * adds a log-in that succeeds at once and a picture host that can fail first. Changes are checked
 * in the saved user as well as on the screen, since user() is the live player and savedUser() is
 * read back from the last save. The fake network is installed after the menu is up, so its count
 * of started requests holds just those for pictures.
 */
#include "platform/Endpoints.h"
#include "social/AvatarUnlocks.h"
#include "social/FacebookAccount.h"
#include "social/SocialTest.h"
#include "state/Utils.h"
#include "support/GifBuilder.h"

namespace tavicard {
namespace {

using support::FakeHttp;
using testing::ElementsAre;
using testing::IsEmpty;
using Mode = Player::AvatarMode;

class ProfileTest : public SocialTest {
protected:
    void openProfile() { pressAndSettle("profile_button"); }
    bool isOpen() const { return shows("profile_title"); }

    void turnPages(int count) {
        for (int i = 0; i < count; ++i) press("more_button");
    }

    std::vector<int> litAvatars() const {
        std::vector<int> lit;
        // Avatars are numbered from 0 to 69. Cells on other pages are not shown, so a result
        // covers the current page alone.
        for (int i = 0; i < 70; ++i)
            if (shows("avatar" + std::to_string(i) + "_on")) lit.push_back(i);
        return lit;
    }
};

TEST_F(ProfileTest, ANewNameIsSavedAndReachesTheHeaderButAnEmptyOneIsIgnored) {
    launchToMenu();
    openProfile();
    // The first round enters a name with multi-byte characters and a percent sign, which would
    // come out changed if it were used as a format string. The second enters nothing and must find
    // that same name still in place.
    for (const char* name : {"赌神 100%s", ""}) {
        driver().tap(pictures("editbox").at(0).centre);
        settle();
        ASSERT_TRUE(driver().text(name));
        settle();
        EXPECT_EQ(savedUser().name, "赌神 100%s");
        EXPECT_TRUE(showsText("赌神 100%s"));
    }
    pressAndSettle("back_button");
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(showsText("赌神 100%s"));
}

TEST_F(ProfileTest, TheCatalogueHasFivePagesWithLocksAfterTheFirst) {
    launchToMenu();
    openProfile();
    // After each turn, the last avatar on the page and its number of locks. Four pages of 15 end
    // at 14, 29, 44 and 59, and the fifth holds the remaining 10, up to 69.
    for (const auto& [last, locks] : {std::pair{14, 0}, {29, 15}, {44, 15}, {59, 15}, {69, 10}}) {
        turnPages(1);
        EXPECT_TRUE(canPress("avatar" + std::to_string(last)));
        EXPECT_FALSE(canPress("avatar" + std::to_string(last + 1)));
        EXPECT_EQ(pictures("lock").size(), locks);
    }
    EXPECT_FALSE(shows("more_button"));
    EXPECT_EQ(pictures("avatar69").at(0).centre, (engine::Vec2{180, 448}));
    EXPECT_EQ(pictures("lock").back().centre, (engine::Vec2{235, 398}));

    // Five steps back undo the five turns and end on the first page, with the popup still open.
    for (int i = 0; i < 5; ++i) pressAndSettle("back_button");
    EXPECT_TRUE(shows("your_name_title"));
}

TEST_F(ProfileTest, AnUnlockedAvatarCanBeChosenAndIsStillThereAfterARestart) {
    // The price of avatar 15 plus 10,000, so that exactly 10,000 is left after a single payment.
    launchWithChips(1'010'000);
    std::vector<std::pair<std::string, std::int64_t>> spent;
    platform().spendVirtualCurrency = [&](auto item, auto chips) {
        spent.emplace_back(item, chips);
    };
    openProfile();
    turnPages(2);

    pressAndSettle("avatar15");
    EXPECT_TRUE(showsText("$1,000,000"));
    pressAndSettle("no_button");
    EXPECT_EQ(user().balance, 1'010'000);

    pressAndSettle("avatar15");
    press("yes_button");
    driver().tap({274, 180});  // Once more, as the question closes.
    settle();
    // A second charge for the extra tap would show here or as a second entry in spent.
    EXPECT_EQ(savedUser().balance, 10'000);
    EXPECT_THAT(spent, ElementsAre(std::pair{"avatar_15", 1'000'000}));
    EXPECT_EQ(pictures("lock").size(), 14);
    // Unlocking does not choose the avatar; that takes a press of its own.
    EXPECT_THAT(litAvatars(), IsEmpty());

    press("avatar15");
    press("avatar15_on");
    EXPECT_THAT(litAvatars(), ElementsAre(15));
    EXPECT_EQ(savedUser().avatar_index, 15);

    // The second launch stands for a restart, so the unlock and the choice have to come from what
    // was saved.
    launchToMenu();
    EXPECT_TRUE(shows("avatar15"));
    openProfile();
    turnPages(2);
    EXPECT_EQ(pictures("lock").size(), 14);
    EXPECT_THAT(litAvatars(), ElementsAre(15));
}

TEST_F(ProfileTest, AnAvatarNeedsMoreChipsThanItsPrice) {
    // Exactly the price of avatar 19. Having just enough is refused, as the balance must be above
    // the price.
    launchWithChips(1'000'000);
    openProfile();
    turnPages(2);
    pressAndSettle("avatar19");
    pressAndSettle("yes_button");
    EXPECT_TRUE(showsText("You need more chips"));
    pressAndSettle("back_button");
    EXPECT_EQ(user().balance, 1'000'000);
    EXPECT_EQ(pictures("lock").size(), 15);
    EXPECT_THAT(litAvatars(), IsEmpty());
}

TEST_F(ProfileTest, AStoredAvatarThatDoesNotExistIsEmptyAndLightsNoCell) {
    // The indexes just outside the valid range of 0 to 69, one on either side.
    for (const int index : {-1, 70}) {
        launchToMenu([index] { user().avatar_index = index; });
        openProfile();
        EXPECT_EQ(pictures("avatar_empty").size(), 2);  // With the header's.
        for (int page = 1; page <= 5; ++page) {
            turnPages(1);
            EXPECT_THAT(litAvatars(), IsEmpty());
        }
    }
}

TEST(AvatarUnlockPrice, RisesEveryFiveAvatars) {
    // The first 15 avatars cost nothing, and so does an index out of range. From 15 on the price
    // changes with each group of five: 19 still costs 1,000,000 and 20 costs 10,000,000. Past 59
    // the steps are smaller: 60 costs twice as much as 59, and 69 twice as much as 60.
    const std::pair<int, std::int64_t> prices[]{{-1, 0},
                                                {14, 0},
                                                {15, 1'000'000},
                                                {19, 1'000'000},
                                                {20, 10'000'000},
                                                {39, 10'000'000'000},
                                                {59, 100'000'000'000'000},
                                                {60, 200'000'000'000'000},
                                                {69, 400'000'000'000'000},
                                                {70, 0}};
    for (const auto& [index, price] : prices) EXPECT_EQ(avatarUnlockPrice(index), price) << index;
}

// Adds a linked account and a scripted picture host to the profile tests. The log-in hook answers
// at once, so pressing the log-in button leads straight to the download.
class SignInTest : public ProfileTest {
protected:
    /// Opens the profile on a platform whose picture host fails that often before it sends a GIF.
    FakeHttp& openWithAccount(std::size_t failures) {
        launchToMenu();
        Endpoints::getInstance().pictureHost = "https://pictures.test";
        platform().getFacebookId = [] { return "4711"; };
        platform().loginFacebook = [] { platform().onFacebookLoggedIn(true); };
        FakeHttp& network = FakeHttp::install();
        network.script = [&network, failures](const auto&) {
            const auto gif = support::GifBuilder({0xFF0000}).frame({.width = 4, .height = 4});
            // The current request is already counted in started. With two failures, requests 1 and
            // 2 get a page that is no picture and request 3, as 3 > 2, gets the GIF.
            return FakeHttp::reply(network.started.size() > failures ? gif.bytes() : "<html>");
        };
        openProfile();
        return network;
    }

    // Downloaded pictures are told from the built-in avatars by the images folder at the start of
    // their name.
    auto downloadedPictures() const { return pictures(Utils::imagePath() + "avatar"); }
};

TEST_F(SignInTest, ThePictureBecomesTheAvatarAlsoAfterTwoFailures) {
    for (const std::size_t failures : {0, 2}) {
        const FakeHttp& network = openWithAccount(failures);
        press("facebook_log_in_button");
        wait(1);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(downloadedPictures().size(), 1);
        // Two failures mean three requests, the last of which brings the picture.
        ASSERT_EQ(network.started.size(), failures + 1);
        const std::string url = "https://pictures.test/4711/picture?width=160&height=160";
        EXPECT_EQ(network.started.back().request.url, url);
        EXPECT_EQ(savedUser().picture_url, url);
        EXPECT_EQ(savedUser().facebook_id, "4711");
        EXPECT_EQ(savedUser().avatar_mode, Mode::Facebook);

        // Puts an unlinked player back and saves it, or the next round would start with a linked
        // account and find no log-in button.
        user() = Player("Guest", "", Player::kUserId, 0, 50'000);
        Session::getInstance().save();
    }
}

TEST_F(SignInTest, ALinkedPlayerSwitchesBetweenThePictureAndABuiltInAvatar) {
    openWithAccount(0);
    press("facebook_button_disabled");
    // Without a linked account the picture can't be chosen, and the press changes nothing.
    EXPECT_EQ(user().avatar_mode, Mode::BuiltIn);
    press("facebook_log_in_button");
    wait(1);

    // A successful log-in closes the profile, so it has to be opened again.
    openProfile();
    EXPECT_TRUE(showsText("linked"));
    EXPECT_FALSE(shows("facebook_log_in_button"));
    turnPages(1);
    press("avatar7");
    press("back_button");
    EXPECT_TRUE(shows("facebook_button_on"));
    EXPECT_EQ(downloadedPictures().back().size, (engine::Size{140, 140}));
    // Picking avatar 7 while the picture is in use does not switch to it; it appears once
    // system_button is pressed.
    EXPECT_FALSE(shows("avatar7"));

    press("system_button");
    EXPECT_TRUE(shows("avatar7"));
    EXPECT_EQ(savedUser().avatar_mode, Mode::BuiltIn);
    press("facebook_button");
    EXPECT_FALSE(shows("avatar7"));
    EXPECT_EQ(savedUser().avatar_mode, Mode::Facebook);
}

TEST_F(SignInTest, ThreeFailuresEndInAMessageAndSaveNothing) {
    const FakeHttp& network = openWithAccount(3);
    press("facebook_log_in_button");
    wait(1);
    // A fourth request would have been answered with the GIF, so this also shows that the game
    // stops after three.
    EXPECT_EQ(network.started.size(), 3);
    EXPECT_TRUE(showsText("can't be reached"));
    EXPECT_FALSE(spins());
    pressAndSettle("back_button");
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(user().avatar_mode, Mode::BuiltIn);
    EXPECT_EQ(savedUser().facebook_id, "");
}

TEST_F(SignInTest, ARefusedLogInAndAPictureThatComesAfterClosingChangeNothing) {
    FakeHttp& network = openWithAccount(0);
    // The refusal is passed on directly, without a press, and must not start a download.
    platform().onFacebookLoggedIn(false);
    EXPECT_THAT(network.started, IsEmpty());

    // Kept so that the held download can still be answered with a real picture once the profile
    // has closed.
    const auto answer = network.script;
    network.holdAll();
    press("facebook_log_in_button");
    EXPECT_TRUE(spins());
    press("back_button");
    settle();
    network.script = answer;
    settle();
    EXPECT_EQ(user().avatar_mode, Mode::BuiltIn);
}

TEST_F(SignInTest, TheAccountIdCannotChangeThePictureUrl) {
    openWithAccount(0);
    // The dots, the slash and the signs with a meaning in a URL are escaped, so the id stays a
    // single path segment. Letters, digits and the underscore pass unchanged, and é becomes its
    // two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(facebookPictureUrl("../a_1?b=%#é"),
              "https://pictures.test/%2E%2E%2Fa_1%3Fb%3D%25%23%C3%A9/picture?width=160&height=160");
}

}  // namespace
}  // namespace tavicard
