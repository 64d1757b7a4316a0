/*
 * Changes the language, the voice, the music and the effects in the settings, and checks that each
 * change acts at once and is still there after a restart. Most tests open the popup from the menu,
 * and one opens the extended popup by name. The list of played sounds tells whether music started
 * and whether a press clicked.
 */
#include "engine/audio/Audio.h"
#include "menus/MenuTest.h"

namespace tavicard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsTest : public MenuTest {
protected:
    void openSettings(const std::function<void()>& prepare = {}) {
        launchWithVideo(prepare);
        pressAndSettle("settings_button");
        // Drops the sounds of the way here, so that later lists hold just what the settings cause.
        driver().takeSounds();
    }
};

TEST_F(SettingsTest, ALanguageShowsAtOnceReachesTheMenuAndSurvivesARestart) {
    openSettings();
    press("s_simplified_chinese");
    press("s_cantonese");
    EXPECT_TRUE(shows("s_voice_over_title") && shows("s_cantonese_on") && shows("s_english_off"));
    // The pictures have changed already, but texts still come in English while the settings are
    // open. After they close, the question to quit appears in Chinese.
    EXPECT_EQ(LanguageManager::getString("Do you confirm to quit?"), "Do you want to quit?");
    EXPECT_THAT(driver().takeSounds(), IsEmpty());

    pressAndSettle("back_button");
    EXPECT_TRUE(shows("s_enter_game_button"));
    driver().back();
    EXPECT_TRUE(showsText("退出"));

    launchToMenu();
    EXPECT_TRUE(shows("s_enter_game_button"));
    EXPECT_EQ(settings().voice_over, Settings::VoiceOver::Cantonese);
}

TEST_F(SettingsTest, MusicAndEffectsSwitchAtOnce) {
    // Off stands on the left and on stands on the right of a row, with the effects above the
    // music.
    constexpr Vec2 kEffectsOff{190, 438};
    constexpr Vec2 kMusicOff{190, 288};
    constexpr Vec2 kMusicOn{450, 288};
    openSettings();
    driver().tap(kMusicOff);
    EXPECT_FALSE(engine::audio().isBackgroundMusicPlaying());
    driver().tap(kMusicOn);
    // Switching on what is already on must not start the song again, so one start is expected.
    driver().tap(kMusicOn);
    EXPECT_THAT(driver().takeSounds(), ElementsAre("smooth-jazz.mp3"));

    driver().tap(kMusicOff);
    driver().tap(kEffectsOff);
    pressAndSettle("back_button");
    // The back button would click if the effects were still on. After the restart the music must
    // stay silent as well.
    EXPECT_THAT(driver().takeSounds(), IsEmpty());
    launchToMenu();
    press("settings_button");
    EXPECT_THAT(driver().takeSounds(), IsEmpty());
}

TEST_F(SettingsTest, AVoiceThatIsNotOfferedIsKept) {
    openSettings([] { settings().voice_over = Settings::VoiceOver::Tagalog; });
    // None of the three offered voices is lit, and closing the popup must not put one of them in
    // place of the stored voice.
    EXPECT_TRUE(shows("e_english_off") && shows("e_mandarin_off") && shows("e_cantonese_off"));
    pressAndSettle("back_button");
    EXPECT_EQ(settings().voice_over, Settings::VoiceOver::Tagalog);
}

// Closing the question purges the textures, and the settings need new pictures afterwards.
TEST_F(SettingsTest, StillWorksAfterAnotherPopupHasClosedOverIt) {
    openSettings();
    driver().back();
    settle();
    pressAndSettle("no_button");
    press("c_traditional_chinese");
    ASSERT_TRUE(shows("c_settings_title"));
    // A picture whose texture failed to load would have no width.
    EXPECT_GT(pictures("c_mandarin").at(0).size.width, 0);
    pressAndSettle("back_button");
    EXPECT_TRUE(shows("c_enter_game_button"));
}

TEST_F(SettingsTest, TheExtendedPopupAddsIndonesianAndThreeVoicesAndClicks) {
    launchWithVideo();
    ASSERT_TRUE(driver().open("SettingsSprite"));
    press("i_indonesian");
    for (const auto& [picture, voice] : {std::pair{"i_indonesian", Settings::VoiceOver::Indonesian},
                                         {"i_tagalog", Settings::VoiceOver::Tagalog},
                                         {"i_cebuano", Settings::VoiceOver::Cebuano}}) {
        press(picture);
        EXPECT_EQ(settings().voice_over, voice);
    }
    EXPECT_TRUE(shows("i_settings_title") && shows("i_cebuano_on"));
    // One press for the language and three for the voices make four clicks, where the usual
    // settings stay silent when a language is chosen.
    EXPECT_EQ(driver().takeSounds(), std::vector<std::string>(4, "click.mp3"));

    press("back_button");
    launchToMenu();
    EXPECT_EQ(settings().language, Settings::Language::Indonesian);
}

}  // namespace
}  // namespace tavicard
