/*
 * Walks a new user through the language page and the birth year page to the menu. The answers end
 * up in the stored settings and in the audience that the platform is told, and the tests read
 * both. A second launch inside a test shows which answers were kept and which are asked for again.
 */
#include "menus/MenuTest.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

using testing::ElementsAre;

class FirstRunTest : public MenuTest {
protected:
    void launchToLanguage() {
        launch();
        support::FakePlatform::install();
        settle();
        ASSERT_EQ(sceneName(), "LanguageScene");
    }

    static std::string yearsAgo(int years) {
        return std::to_string(Utils::getCurrentYear() - years);
    }

    /// Drags the list down until that year is on top.
    void chooseYear(int ago) {
        // The list opens with 19 years ago on top, and a drag of 110 units moves it by one year.
        // Year 12 therefore takes seven drags, and 19 would take none.
        for (int top = 19; top > ago; --top) driver().drag({320, 510}, {320, 400});
        tapText(yearsAgo(ago));
        pressAndSettle("next_button");
    }
};

TEST_F(FirstRunTest, TwoPressesOfNextMakeAnEnglishSpeakingAdult) {
    launchToLanguage();
    EXPECT_TRUE(shows("e_english_on"));
    pressAndSettle("next_button");
    EXPECT_THAT(texts(), testing::Contains(yearsAgo(19)));
    pressAndSettle("next_button");
    EXPECT_EQ(sceneName(), "MainScene");
    EXPECT_THAT(requests(), ElementsAre("audience 1", "load 0"));

    launch();
    waitForScene("MainScene");
    EXPECT_EQ(settings().language, Settings::Language::English);
    EXPECT_EQ(settings().voice_over, Settings::VoiceOver::English);
    EXPECT_EQ(settings().year_of_birth, Utils::getCurrentYear() - 19);
}

TEST_F(FirstRunTest, ALanguageBringsItsVoiceAndItsTexts) {
    launchToLanguage();
    press("s_simplified_chinese");
    EXPECT_EQ(settings().voice_over, Settings::VoiceOver::Mandarin);
    press("c_traditional_chinese");
    EXPECT_EQ(settings().voice_over, Settings::VoiceOver::Cantonese);
    // Titles and voices are pictures whose prefix follows the language, so c_ here shows that the
    // page was redrawn at once.
    EXPECT_TRUE(shows("c_settings_title") && shows("c_traditional_chinese_on"));
    pressAndSettle("next_button");
    EXPECT_TRUE(showsText("出生"));

    launchToLanguage();
    // The language is stored as soon as it is pressed, as the first launch stopped at the birth
    // year.
    EXPECT_TRUE(shows("c_traditional_chinese_on"));
}

TEST_F(FirstRunTest, AChildIsStoppedAndAskedAgainAtTheNextLaunch) {
    launchToLanguage();
    pressAndSettle("next_button");
    chooseYear(12);
    // Neither a tap nor the back key nor a long wait may get past the notice, and the platform
    // hears of no audience.
    driver().tap({320, 180});
    driver().back();
    wait(20);
    EXPECT_TRUE(says("Not allow to play"));
    EXPECT_EQ(requests(), Requests{});

    launchToLanguage();
    pressAndSettle("next_button");
    platform().loaded = {BannerType::FirstRunFallback, BannerType::PopupClosing};
    // Thirteen is the youngest age let in, still as audience 0, where twelve was stopped.
    chooseYear(13);
    EXPECT_EQ(sceneName(), "MainScene");
    EXPECT_THAT(requests(), ElementsAre("audience 0", "show 3"));
}

TEST_F(FirstRunTest, SeventeenIsNotYetAdult) {
    launchToLanguage();
    pressAndSettle("next_button");
    // Only the year is known, so someone born 18 years ago may still be seventeen and counts as a
    // child. Nineteen gives audience 1.
    chooseYear(18);
    EXPECT_THAT(requests(), testing::Contains("audience 0"));
}

TEST_F(FirstRunTest, TheYearsGoBackACentury) {
    launchToLanguage();
    pressAndSettle("next_button");
    // The list ends at the current year one way and 99 years ago the other, which makes a hundred
    // years.
    for (const auto& [notches, last, beyond] : {std::tuple{500.F, 0, -1}, {-500.F, 99, 100}}) {
        engine::director().input().wheel({320, 500}, notches);
        wait(2);
        EXPECT_TRUE(showsText(yearsAgo(last)));
        EXPECT_FALSE(showsText(yearsAgo(beyond)));
    }
}

TEST_F(FirstRunTest, AKnownYearIsNotAskedFor) {
    // Unsetting the language alone brings back the language page, and one press of Next then
    // passes straight to the menu.
    launchToLogo([] { settings().language = Settings::Language::Unset; });
    settle();
    pressAndSettle("next_button");
    EXPECT_EQ(sceneName(), "MainScene");
}

}  // namespace
}  // namespace tavicard
