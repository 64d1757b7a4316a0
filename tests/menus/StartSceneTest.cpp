/*
 * Times the logo scene, which loads an advertisement, reports the user's choices, empties the
 * picture folder and fetches a missing avatar before it opens the menu. The fake platform and the
 * fake network decide when answers arrive, and the clock is read against the start of the launch.
 * Tests that need a certain stored state prepare it before the scene opens.
 */
#include "engine/io/Files.h"
#include "menus/MenuTest.h"
#include "state/Utils.h"
#include "support/FakeHttp.h"

namespace tavicard {
namespace {

using StartSceneTest = MenuTest;
using testing::ElementsAre;

// Stands for something that does not happen, and lies beyond every time in the table.
constexpr double kNever = 99;
constexpr double kDay = 24 * 60 * 60;

TEST_F(StartSceneTest, ARegularIsInTheMenuInAboutTwoSecondsWithMusic) {
    launchAsRegular();
    EXPECT_TRUE(shows("logo"));
    EXPECT_THAT(driver().takeSounds(), ElementsAre("smooth-jazz.mp3"));
    waitForScene("MainScene", 2.2);
    EXPECT_TRUE(settings().freeChipsRowHidden);
}

TEST_F(StartSceneTest, TheAdvertisementSetsThePace) {
    // Times are seconds since the launch. An advertisement shows once it has loaded, though not
    // before 1, and the menu follows a second later. The scene gives up ten seconds after its
    // request: one made at 2 still catches an arrival at 11.5, while one made at 0 misses 10.5. If
    // the platform is never ready, the request goes out at 8 and the menu comes at 18.
    const struct Case {
        double ready, loaded;
        double requested, shown, menu;
    } cases[] = {
        {0, 0, 0, 1, 2},
        {0, 3, 0, 3, 4},
        {2, 11.5, 2, 11.5, 12.5},
        {0, 10.5, 0, kNever, 10},
        {kNever, kNever, 8, kNever, 18},
        // An advertisement that loads with late consent shows at once, but not in the first second.
        {3, 3, 3, 3, 4},
        {0.5, 0.5, 0.5, 1.5, 2.5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        launchToLogo();
        const double start = engine::now();
        // The entry is there from the start because at() throws on a missing key and some rows
        // show nothing.
        std::map<std::string, double> times{{"show 4", kNever}};
        waitUntil([&] {
            const double time = engine::now() - start;
            for (const std::string& request : requests()) times[request] = time;
            platform().ready = time >= test.ready;
            if (time >= test.loaded) platform().loaded = {BannerType::StartUp};
            return sceneName() == "MainScene";
        });
        EXPECT_NEAR(times.at("load 4"), test.requested, 0.15);
        EXPECT_NEAR(times.at("show 4"), test.shown, 0.15);
        EXPECT_NEAR(engine::now() - start, test.menu, 0.15);
    }
}

TEST_F(StartSceneTest, ReportsTheUsersChoicesButNoAudienceForAChild) {
    launchToLogo([] {
        settings().language = Settings::Language::TraditionalChinese;
        settings().voice_over = Settings::VoiceOver::Mandarin;
        settings().year_of_birth = Utils::getCurrentYear() - 5;
        session().player.avatar_index = 7;
    });
    waitForScene("MainScene");
    // The whole list must match, so a request that names an audience would fail the test.
    EXPECT_THAT(requests(), ElementsAre("load 4", "track language=3", "track voice_over=2",
                                        "track avatar_index=7"));
}

TEST_F(StartSceneTest, EmptiesThePictureFolderOnceAWeek) {
    // The distance from the stored time counts, so a time 7.1 days in the future also empties the
    // folder.
    for (const double days : {6.9, 7.1, -7.1}) {
        launchToLogo([days] {
            settings().clean_cache_time = engine::now() - days * kDay;
            ASSERT_TRUE(engine::Files::write(Utils::imagePath() + "old.png", "picture"));
        });
        const bool cleaned = std::abs(days) > 7;
        EXPECT_EQ(Utils::isFileExist(Utils::imagePath() + "old.png"), !cleaned) << days;
        EXPECT_TRUE(engine::Files::exists(Utils::imagePath()));
        launch();
        // Just a cleaning renews the stored time. After 6.9 days it is left as old as it was.
        EXPECT_EQ(engine::secondsFrom(settings().clean_cache_time) < kDay, cleaned) << days;
    }
}

TEST_F(StartSceneTest, WaitsForAMissingAvatarAndGivesUpAfterThreeTries) {
    launchToLogo();
    session().player.avatar_mode = Player::AvatarMode::Facebook;
    session().player.picture_url = "http://pictures.test/me";
    session().save();
    auto& http = support::FakeHttp::install();
    // Answers are held back, so the scene has to stay where it is for as long as the first try is
    // open.
    http.holdAll();
    driver().open("StartScene");
    driver().runFrames(25);
    EXPECT_EQ(sceneName(), "StartScene");

    http.answerAll({});
    waitForScene("MainScene", 1);
    EXPECT_EQ(http.started.size(), 3);
    EXPECT_TRUE(shows("avatar_empty"));

    // Any readable picture will do as the avatar, so a screenshot is saved under its name.
    ASSERT_TRUE(driver().shot(Utils::imagePath() + "avatar.png"));
    driver().open("StartScene");
    waitForScene("MainScene");
    // The count includes the three earlier tries, so the picture on disk was used without a new
    // request.
    EXPECT_EQ(http.started.size(), 3);
    EXPECT_FALSE(shows("avatar_empty"));
}

}  // namespace
}  // namespace tavicard
