/*
 * Covers the roster of players, the unlocked avatars and the achievements, from their first
 * creation to their repair after a bad load. Tests that begin with stored text go through
 * launchWith, so the content passes through the same loading as in the game; others fill the
 * roster in memory and call its methods directly. What was written is checked as raw text from the
 * store, which also pins the names and order of the members.
 */
#include <algorithm>

#include "state/StoredStateTest.h"

namespace tavicard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using enum GradeSystem::Grade;
using enum Training::Type;
using PlayerManagerTest = StoredStateTest;

constexpr int kUser = Player::kUserId;

// Keeps the order and any duplicates, so that tests can compare rankings by id alone.
std::vector<int> idsOf(const std::vector<Player>& players) {
    std::vector<int> ids;
    for (const Player& player : players) ids.push_back(player.player_id);
    return ids;
}

TEST_F(PlayerManagerTest, FirstRunStoresTheDefaultRoster) {
    launch();
    EXPECT_THAT(stored("players"),
                StartsWith(R"({"players":[{"name":"Ken","occupation":"Teacher","player_id":1,)"
                           R"("balance":4000,"avatar_index":1,"can_translate":true,)"
                           R"("picture_url":"","min_bet":50,"max_bet":500,"avatar_mode":0,)"
                           R"("facebook_id":""},{"name":"Sam")"));
    // The richest balances need 64 bits, both in memory and in the text.
    EXPECT_THAT(stored("players"), HasSubstr(R"("balance":1700000000000000000,)"));
    EXPECT_EQ(stored("unlocked_avatar_indices"), R"({"unlocked_avatar_indices":[]})");
    EXPECT_EQ(stored("achievements"),
              R"({"achievements":{"basic_strategy":[],"running_count":[],"true_count":[]}})");
}

TEST_F(PlayerManagerTest, DefaultRosterHasTheUserAndSeventyEverRicherPlayers) {
    launch();
    std::vector<Player> players = roster().players;
    ASSERT_EQ(players.size(), 71u);
    // The user's avatar is not a fixed number, so it is taken from the player itself here and only
    // its range is checked below.
    EXPECT_EQ(players[15], Player("Player", "", kUser, players[15].avatar_index, 10'000));
    EXPECT_LT(players[15].avatar_index, 15);
    // From here on the players behind the user stand one place lower: players[30] was at 31
    // before.
    players.erase(players.begin() + 15);

    EXPECT_TRUE(std::ranges::is_sorted(players, Player::before));
    // Ids don't follow the places in the list, as Ken comes first with id 1, so this goes through
    // findPlayer.
    for (int id = 0; id < 70; ++id) EXPECT_EQ(roster().findPlayer(id).avatar_index, id);
    EXPECT_EQ(players[30], Player("Anna", "Little princess", 30, 30, 1'000'000'000'000, true, "",
                                  50'000'000, 500'000'000));
    EXPECT_EQ(players[32].max_bet, 1'000'000'000);
}

TEST_F(PlayerManagerTest, AnUnusableRosterIsReplacedAndTheOtherDocumentsSurvive) {
    launchWith("unlocked_avatar_indices", "[15]");
    // One element that is not an object, as in "[{},1]", condemns the whole roster, while an
    // object with bad members is still accepted as a player.
    for (const char* content : {"[]", "{}", "[{},1]", "[{"}) {
        launchWith("players", content);
        EXPECT_EQ(roster().players.size(), 71u) << content;
        EXPECT_THAT(stored("players"), HasSubstr("Ken")) << content;
        EXPECT_THAT(stored("unlocked_avatar_indices"), HasSubstr("[15]"));
    }
}

TEST_F(PlayerManagerTest, AShortRosterIsCompletedByItsSizeAlone) {
    // The size decides where the additions start and how many there are: 19 players get 55 more
    // from Amy on, 20 and 24 both get 50 from Angela on, and 69 get 5 from Lewis on.
    const struct {
        std::size_t stored, loaded;
        const char* firstAdded;
    } cases[]{{19, 74, "Amy"}, {20, 70, "Angela"}, {24, 74, "Angela"}, {69, 74, "Lewis"}};
    for (const auto& size : cases) {
        // All stored players are copies of the user, so their names and ids can't be what guides
        // the completion.
        roster().players.assign(size.stored, Player("Ann", "", kUser, 0, 0));
        roster().save();
        launch();
        ASSERT_EQ(roster().players.size(), size.loaded);
        EXPECT_EQ(roster().players[size.stored].name, size.firstAdded);
    }
}

TEST_F(PlayerManagerTest, AbsentOrMistypedMembersOfAPlayerTakeTheirDefaults) {
    // Each value has the wrong type or is out of range: 1e99 is no int, 1 is no boolean, and the
    // maximum bet exceeds 64 bits.
    launchWith("players", R"([{"name":5,"player_id":1e99,"balance":"9","can_translate":1,
                              "min_bet":1.5,"max_bet":99999999999999999999,"avatar_mode":null}])");
    EXPECT_EQ(roster().players.front(), Player());
}

TEST_F(PlayerManagerTest, ProgressIsKeptWithNoUserOrTwoInTheStoredRoster) {
    // Without a user in the roster the session starts one with 10,000 chips; of two users the last
    // counts. After adding 500 and launching again the balances are 10,500 and 502.
    const std::pair<const char*, int> cases[]{
        {R"([{"player_id":1}])", 10'000},
        {R"([{"player_id":101,"balance":1},{"player_id":101,"balance":2}])", 2},
    };
    for (const auto& [content, balance] : cases) {
        launchWith("players", content);
        session().addChips(500);
        session().save();
        launch();
        EXPECT_EQ(session().player.balance, balance + 500) << content;
    }
}

TEST_F(PlayerManagerTest, AnUnknownIdFindsADefaultPlayerAndReplacesNobody) {
    roster().players = {Player("Ann", "", 1, 0, 0)};
    roster().replacePlayer(2, Player("Bob", "", 2, 0, 0));
    EXPECT_EQ(roster().findPlayer(2), Player());
    EXPECT_THAT(idsOf(roster().players), ElementsAre(1));
}

TEST_F(PlayerManagerTest, StoredListsKeepOnlyTheirIntegers) {
    // 4294967311 is 2^32 + 15 and would turn into 15 if it were cut to 32 bits. The repeated 22
    // stays, because the list is not made unique.
    launchWith("unlocked_avatar_indices", R"([22,"16",15,1.5,4294967311,[17],22])");
    EXPECT_THAT(roster().unlockedAvatarIndices, ElementsAre(22, 15, 22));

    // The null is dropped and the list closes up, so the 2 moves from index 2 to index 1. A value
    // that is not a list leaves no entry for its trainer.
    launchWith("achievements", R"({"basic_strategy":[4,null,2],"true_count":3})");
    EXPECT_THAT(roster().achievements.at(BasicStrategy).grades, ElementsAre(Gold, Bronze));
    EXPECT_EQ(roster().achievements.size(), 1u);
}

TEST_F(PlayerManagerTest, EachLevelKeepsItsBestGrade) {
    roster().updateAchievementIfNeeded(RunningCount, 3, Silver);
    // A lower grade doesn't replace a better one, and a negative index is ignored.
    roster().updateAchievementIfNeeded(RunningCount, 3, Bronze);
    roster().updateAchievementIfNeeded(RunningCount, -1, Gold);
    EXPECT_EQ(roster().getGrade(RunningCount, 3), Silver);
    for (const int index : {-1, 0, 4})
        EXPECT_EQ(roster().getGrade(RunningCount, index), Unfinished);
    EXPECT_EQ(roster().getGrade(TrueCount, 3), Unfinished);

    roster().updateAchievementIfNeeded(RunningCount, 3, Gold);
    roster().updateAchievementIfNeeded(RunningCount, 1, Failed);
    roster().saveAchievements();
    // The list is indexed by level and filled with 0 for unfinished ones: Failed is 1 at index 1
    // and Gold is 4 at index 3.
    EXPECT_THAT(stored("achievements"), HasSubstr(R"("running_count":[0,1,0,4])"));
}

TEST_F(PlayerManagerTest, NearestPlayersAreTheRicherOnesAndThenThePoorerOnes) {
    // The balance equals the id, so the richest player is 200 and the user, with id 101, comes
    // second.
    for (const int id : {30, 200, 10, kUser, 20}) roster().players.emplace_back("", "", id, 0, id);
    EXPECT_THAT(idsOf(roster().sortedPlayers()), ElementsAre(200, kUser, 30, 20, 10));
    EXPECT_THAT(idsOf(roster().getNearestPlayers(kUser, 3)), ElementsAre(200, 30, 20));
    // Richer players are taken nearest first: from 20 upwards come 30 and then 101, and with a
    // count of 2 there is no room for 200 or the poorer 10.
    EXPECT_THAT(idsOf(roster().getNearestPlayers(20, 2)), ElementsAre(30, kUser));
    // Asking for more than there are gives everyone except the player in question.
    EXPECT_THAT(idsOf(roster().getNearestPlayers(30, 9)), ElementsAre(kUser, 200, 20, 10));
    EXPECT_THAT(roster().getNearestPlayers(7, 3), IsEmpty());
}

}  // namespace
}  // namespace tavicard
