/*
 * Checks how the settings and the options of the three trainers are stored at first, and what
 * loading makes of incomplete or unreadable documents. Each test launches and then compares both
 * the values in the session and the raw text in the store, because a load may also write: it
 * stores defaults in place of what it can't read and adds a signature where one is needed.
 */
#include "state/StoredStateTest.h"

namespace tavicard {
namespace {

using testing::HasSubstr;
using SettingsManagerTest = StoredStateTest;

TEST_F(SettingsManagerTest, FirstRunStoresTheDefaultsAndASignature) {
    launch();
    // The signature is generated, so it has to be read first and built into the expected text.
    const std::string signature = session().settings.player_signature;
    EXPECT_EQ(signature.size(), 32u);
    // Comparing the whole text fixes the names, the order and the form of the numbers, such as 0.0
    // for a time.
    EXPECT_EQ(stored("settings"),
              R"({"settings":{"language":0,"voice_over":0,"sound_effect_on":true,)"
              R"("background_music_on":true,"clean_cache_time":0.0,"rewarded_video_time":0.0,)"
              R"("rule_viewed":false,"player_signature":")" +
                  signature +
                  R"(","should_ask_reward":true,"should_ask_network_error":true,)"
                  R"("buy_chips_rewarded_video_time":0.0,"year_of_birth":0,)"
                  R"("interstitial_time":0.0,"ask_like_time":0.0,"has_rated":false}})");
    EXPECT_EQ(stored("basic_strategy_settings"),
              R"({"basic_strategy_settings":{"mode":0,"show_point_display":false}})");
    EXPECT_EQ(stored("running_count_settings"),
              R"({"running_count_settings":{"card_set":1,"flip_card":true,"flip_card_speed":0}})");
    EXPECT_EQ(stored("true_count_settings"),
              R"({"true_count_settings":{"mode":0,"deck_left_unit":0}})");
}

TEST_F(SettingsManagerTest, AbsentSwitchesAreOffAndLaterMembersKeepTheirDefaults) {
    const std::string content =
        R"({"player_signature":"mine","ask_like_time":12,"should_ask_reward":1,"language":"2"})";
    // The absent sound switches become false although their defaults are true, while
    // should_ask_network_error, also absent, stays true. The 1 is not a boolean and gives false,
    // the text "2" leaves the language at its default, and the integer 12 is accepted as a time.
    launchWith("settings", content);
    EXPECT_EQ(session().settings, (Settings{.sound_effect_on = false,
                                            .background_music_on = false,
                                            .player_signature = "mine",
                                            .should_ask_reward = false,
                                            .ask_like_time = 12}));
    // A signature was present, so the load had no reason to write and the text is still the stored
    // one.
    EXPECT_THAT(stored("settings"), HasSubstr(content));
}

TEST_F(SettingsManagerTest, UnreadableDocumentsAreReplacedByTheDefaults) {
    // Wrapped by launchWith this becomes {"settings":{}, where the only closing brace ends the
    // inner object and the outer one stays open.
    launchWith("settings", "{");
    EXPECT_TRUE(session().settings.sound_effect_on);
    EXPECT_THAT(stored("settings"), HasSubstr(R"("background_music_on":true)"));

    launchWith("running_count_settings", "{");
    EXPECT_EQ(session().runningCountSettings, RunningCountSettings());
    EXPECT_THAT(stored("running_count_settings"), HasSubstr(R"("card_set":1)"));
}

TEST_F(SettingsManagerTest, AbsentTrainerOptionsAreZeroRatherThanTheirDefaults) {
    launchWith("running_count_settings", "{}");
    // The defaults are 1, true and 0, so an empty object is not the same as a document that can't
    // be read.
    EXPECT_EQ(session().runningCountSettings, (RunningCountSettings{0, false, 0}));
}

TEST_F(SettingsManagerTest, ANewSignatureLeavesEverythingElseAsItWasStored) {
    launchWith("true_count_settings", R"({"mode":2,"deck_left_unit":1})");
    launchWith("settings", R"({"language":9,"voice_over":-3,"player_signature":""})");
    EXPECT_EQ(session().settings.player_signature.size(), 32u);
    EXPECT_THAT(stored("settings"), HasSubstr(session().settings.player_signature));
    // Writing the signature stores the whole settings again, and the numbers 9 and -3 must pass
    // through without being limited to known values.
    EXPECT_THAT(stored("settings"), HasSubstr(R"("language":9,"voice_over":-3)"));
    EXPECT_THAT(stored("true_count_settings"), HasSubstr(R"({"mode":2,"deck_left_unit":1})"));
}

}  // namespace
}  // namespace tavicard
