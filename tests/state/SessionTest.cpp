/*
 * Checks the session as a whole: what it saves and loads again, how it behaves when a write fails
 * or the stored text is rubbish, and how it answers the platform's callbacks. The constructor of
 * the fixture launches once, so every test starts with a loaded session and the defaults stored,
 * including a user with 10,000 chips. A second launch then shows what really reached the store,
 * since it reads everything again.
 */
#include <sqlite3.h>

#include "bridge/PaymentManager.h"
#include "state/StoredStateTest.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

using testing::ElementsAre;

class SessionTest : public StoredStateTest {
protected:
    SessionTest() { launch(); }

    /// Makes the database refuse a document, as a disk that fills up in the middle of a save would.
    void refuseWritesOf(const std::string& key) {
        // ABORT makes the insert fail with an error. The trigger is kept in the database file
        // itself, so it also applies to the game's own connection after this one is closed.
        const std::string trigger =
            "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key = '" + key +
            "' BEGIN SELECT RAISE(ABORT, 'full'); END";
        sqlite3* database = nullptr;
        sqlite3_open((folder / "state.db").c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, trigger.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }
};

TEST_F(SessionTest, EverythingSavedComesBackAtTheNextLaunch) {
    // The name holds quotes, a newline and a byte that is not valid UTF-8, and the balance needs
    // 64 bits, so both escaping and number width are put to the test.
    const Player user("安 \"A\"\n\xFF", "Pilot", Player::kUserId, 42, -4'000'000'000'000'000'000,
                      true, "https://example.test/a.png", 7, 8, Player::AvatarMode{5}, "12345");
    const Settings settings{.language = Settings::Language::TraditionalChinese,
                            .voice_over = Settings::VoiceOver::Cebuano,
                            .clean_cache_time = 1'700'000'001.123456,
                            .rewarded_video_time = 2.5,
                            .buy_chips_rewarded_video_time = 3.5,
                            .year_of_birth = 1990,
                            .sound_effect_on = false,
                            .player_signature = "mine",
                            .rule_viewed = true,
                            .should_ask_reward = false,
                            .should_ask_network_error = false,
                            .interstitial_time = 4.5,
                            .ask_like_time = 5.5,
                            .has_rated = true};
    const BasicStrategySettings basicStrategy{TrainingMode::Mode::PairOnly, true};
    const RunningCountSettings runningCount{2, false, 1};
    const TrueCountSettings trueCount{2, 1};
    session().player = user;
    session().settings = settings;
    // This is set only in the session and not in the expected copy, because the stored settings
    // have no member for it.
    session().settings.freeChipsRowHidden = true;
    session().basicStrategySettings = basicStrategy;
    session().runningCountSettings = runningCount;
    session().trueCountSettings = trueCount;
    roster().unlockedAvatarIndices = {42, 15};
    roster().updateAchievementIfNeeded(Training::Type::TrueCount, 2, GradeSystem::Grade::Gold);
    session().save();
    // Copied after the save, which puts the session's player into the roster; an earlier copy
    // would still hold the old user.
    const std::vector<Player> players = roster().players;
    // These chips come after the save, so the next launch must not show them.
    session().addChips(1);

    launch();
    EXPECT_EQ(session().player, user);
    EXPECT_EQ(session().settings, settings);
    EXPECT_EQ(session().basicStrategySettings, basicStrategy);
    EXPECT_EQ(session().runningCountSettings, runningCount);
    EXPECT_EQ(session().trueCountSettings, trueCount);
    EXPECT_EQ(roster().players, players);
    EXPECT_THAT(roster().unlockedAvatarIndices, ElementsAre(42, 15));
    EXPECT_EQ(roster().getGrade(Training::Type::TrueCount, 2), GradeSystem::Grade::Gold);
}

TEST_F(SessionTest, ASaveThatFailsHalfwayNeverTakesTheChipsWithoutGivingTheAvatar) {
    // Only the avatar list is refused, yet the settings and the balance must go back as well: the
    // documents of one save are written together or not at all. Otherwise the next launch would
    // find 5,000 chips and no avatar.
    refuseWritesOf("unlocked_avatar_indices");
    session().settings.has_rated = true;
    session().addChips(-5'000);
    roster().unlockedAvatarIndices.push_back(15);
    session().save();

    launch();
    EXPECT_FALSE(session().settings.has_rated);
    EXPECT_EQ(session().player.balance, 10'000);
}

TEST_F(SessionTest, AnyTextUnderAnyKeyLeavesAGameThatCanBePlayedAndSaved) {
    // Unclosed brackets make invalid text and closed ones valid but very deep text; both must get
    // through loading without exhausting the stack.
    const std::string opening(100'000, '[');
    const std::string nested = opening + std::string(opening.size(), ']');
    for (const std::string& content :
         {std::string(), opening, nested, std::string(400, '9'), std::string("-1e-99999999999"),
          std::string("null"), std::string("\"\xFF"), std::string(R"([{"name":[]}])")}) {
        // Unwrapped, the content is the whole document; wrapped, it is the value under the
        // expected name, which takes the loader one step further.
        for (const bool wrapped : {false, true}) {
            SCOPED_TRACE(content.substr(0, 20));
            for (const std::string key :
                 {"settings", "basic_strategy_settings", "running_count_settings",
                  "true_count_settings", "players", "unlocked_avatar_indices", "achievements"}) {
                engine::store().setString(key, wrapped ? documentOf(key, content) : content);
            }
            launch();
            session().addChips(1);
            session().save();
            launch();
            // The roster is spoiled in every round too, so each one starts again from 10,000 and
            // the balance doesn't add up across rounds.
            EXPECT_EQ(session().player.balance, 10'001);
            EXPECT_EQ(session().settings.player_signature.size(), 32u);
        }
    }
}

TEST_F(SessionTest, FollowsThePlatformsRemoteConfig) {
    // Keys 4 and 7 are switches, so the value 5 reads as true. The unknown keys 3, 8 and -1 come
    // last with 0, so that mistaking one of them for a known key would overwrite a value already
    // set.
    const std::pair<int, int> updates[]{{0, -10}, {1, 11}, {2, 12}, {4, 5}, {5, 15},
                                        {6, 16},  {7, 1},  {3, 0},  {8, 0}, {-1, 0}};
    for (const auto& [key, value] : updates) {
        PaymentManager::getInstance().onRemoteConfigIntUpdated(key, value);
    }
    EXPECT_EQ(session().remoteConfig, (RemoteConfig{-10, 11, 12, true, 15, 16, true}));
}

TEST_F(SessionTest, SavesWhenThePlatformAsks) {
    session().addChips(5);
    // Called directly, as the platform would; load has connected it to the session.
    PaymentManager::getInstance().saveCallback();
    launch();
    EXPECT_EQ(session().player.balance, 10'005);
}

TEST_F(SessionTest, StopsListeningToThePlatformWhenItEnds) {
    // The temporary session connects its callbacks in load and is destroyed at the end of this
    // statement. Callbacks left behind would point to an object that no longer exists.
    Session().load();
    EXPECT_FALSE(PaymentManager::getInstance().remoteConfigIntCallback);
    EXPECT_FALSE(PaymentManager::getInstance().saveCallback);
}

TEST_F(SessionTest, MakesAScoreWithTheUsersNameAndPicture) {
    session().player =
        Player("Ann", "", Player::kUserId, 9, 0, "url", Player::AvatarMode::Facebook);
    // The level of detail differs by source: 4 and 61.5 come from the arguments, while the name,
    // avatar and picture come from the session's player.
    const Score score = session().userScore(4, 61.5);
    EXPECT_EQ(score.getSignature(), "Ann_0");
    EXPECT_EQ(Utils::decrypt(score.hash), "4");
    EXPECT_EQ(std::tie(score.finish_time, score.avatar_index, score.avatar_mode, score.picture_url),
              std::tuple(61.5, 9, Player::AvatarMode::Facebook, std::string("url")));
}

}  // namespace
}  // namespace tavicard
