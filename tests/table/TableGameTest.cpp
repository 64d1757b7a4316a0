/*
 * Plays the whole game as a user does, from the menu through the table to the leaderboard, by
 * pressing buttons and reading what is on screen. Most tests sit down with a stacked shoe, wait
 * for their turn, act, and compare the cards, texts and sounds shown. Saved balances are checked
 * by launching again. Rows of cards are read as text in which # is a card lying face down.
 */
#include "engine/io/KeyValueStore.h"
#include "platform/BuyManager.h"
#include "platform/Leaderboard.h"
#include "state/Session.h"
#include "support/FakeHttp.h"
#include "support/GameTest.h"
#include "table/TablePlay.h"

namespace tavicard {
namespace {

using support::FakeHttp;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class TableGameTest : public support::GameTest {
protected:
    void SetUp() override {
        launchToMenu([] { balance() = 10'000; });
    }

    // A reference into the session, so tests can set the chips as well as read them.
    static std::int64_t& balance() { return Session::getInstance().player.balance; }

    void enter() {
        press("enter_game_button");
        waitForScene("Game");
        settle();
    }

    /// The shoe deals two cards to the player, then one to the banker.
    void sitDown(std::string_view shoe, std::string_view unit = "1/100") {
        enter();
        tapText(unit);
        press("next_button");
        // Nothing is dealt before a bet unit is confirmed, and the stacked shoe has to be in place
        // for the shuffle that follows.
        support::stackNextShoe(shoe);
    }

    void awaitTurn() {
        // The button alone is not enough: the newest card must also have been turned up, or texts
        // and totals would be read too early.
        waitUntil([this] { return canPress("stand_button") && playerRow().back() != '#'; });
    }
    void play(std::string_view action) {
        awaitTurn();
        press(std::string(action) + "_button");
    }
    void awaitRoundEnd() {
        // The bet shown falls back to zero once the round has been closed.
        waitUntil([this] { return showsText("BA:$0"); });
    }

    void quitTable() {
        driver().back();
        settle();
        pressAndSettle("yes_button");
    }

    std::string playerRow() { return support::playerRow(driver()); }
    // Banker on the left, player on the right, as in \"9 | A 6\".
    std::string table() { return support::bankerRow(driver()) + " | " + playerRow(); }
    /// Every change of the cards on the table, up to that one.
    std::vector<std::string> watchUntil(const std::string& last) {
        std::vector<std::string> seen;
        waitUntil([&] {
            // Polled repeatedly, so a state is recorded only when it differs from the one before.
            if (seen.empty() || seen.back() != table()) seen.push_back(table());
            return seen.back() == last;
        });
        return seen;
    }
    std::vector<server::Entry> board() { return scoreStore().board({TABLE_GAME_ID, 0}).front(); }
};

TEST_F(TableGameTest, PlaysFromTheMenuToTheLeaderboardAndBack) {
    sitDown("A 6 9 3 T  T 6 K");
    EXPECT_EQ(engine::store().getInteger("gameScore"), 10'000);
    waitUntil([this] { return showsText("312/312"); });
    EXPECT_THAT(texts(), IsSupersetOf({"RC:+0 | DL:6.00 | TC:+0", "BA:$100", "$10.00K"}));
    driver().takeSounds();

    EXPECT_THAT(watchUntil("9 | A 6"),
                ElementsAre(" | ", " | # #", "# | # #", "9 | # #", "9 | A 6"));
    EXPECT_THAT(texts(), IsSupersetOf({"7/17", "9", "309/312"}));
    // One sound for each of the four changes just watched: two for dealing, then two for turning
    // up.
    EXPECT_THAT(driver().takeSounds(),
                ElementsAre("PlayingCards_DealFlip_01.mp3", "PlayingCards_DealFlip_01.mp3",
                            "PlayingCards_DealFlip_03.mp3", "PlayingCards_DealFlip_03.mp3"));
    play("hit");
    // Ace -1, six +1, nine 0 and three +1 give a running count of +1, and over six decks that is
    // still a true count of 0.
    EXPECT_THAT(texts(), IsSupersetOf({"10/20", "RC:+1 | DL:6.00 | TC:+0"}));
    EXPECT_FALSE(canPress("double_button"));
    play("stand");
    awaitRoundEnd();

    // The second round is given up half-way, after its loss has been collected.
    play("surrender");
    waitFor("surrender_result");
    quitTable();
    waitFor("congratulations_title");
    EXPECT_TRUE(showsText("$10,100"));
    ASSERT_EQ(board().size(), 1U);
    // The first round won 100 with 20 against 19. The surrendered one was left before it closed
    // and takes nothing from the score.
    EXPECT_EQ(board().front().score, 10'100);

    settle();
    press("next_button");
    leaveThroughAdvertisement();
    launchToMenu();
    // A fresh launch must find the same chips, so the result has been stored and not just shown.
    EXPECT_EQ(balance(), 10'100);
}

TEST_F(TableGameTest, CallsEveryResultAndPaysIt) {
    const struct {
        const char *shoe, *action, *points, *banner, *voice, *jingle, *bonus, *balance;
    } cases[] = {
        {"A K 7", "", "21", "blackjack", "player_blackjack", "win2.mp3", "x 1.5", "$1015"},
        {"6 5 9 T 9", "double", "21", "player_win", "player_win", "win3.mp3", "x 2", "$1020"},
        {"T 2 T 6 T", "stand", "12", "dealer_bust", "dealer_bust", "win1.mp3", "", "$1010"},
        {"T 8 9 9", "stand", "18", "push", "push", "", "", "$1000"},
        {"T 7 9 9", "stand", "17", "dealer_win", "dealer_win", "", "", "$990"},
        {"T 6 9 T", "double", "26", "player_bust", "player_bust", "", "", "$980"},
        {"T 6 T", "surrender", "16", "surrender", "player_surrender", "", "", "$995"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.banner);
        launchToMenu([] { balance() = 10'000; });
        balance() = 1'000;  // now that the menu cannot top it up
        sitDown(c.shoe);
        // A blackjack leaves nothing to decide, so its row has no action.
        if (*c.action) play(c.action);
        EXPECT_FALSE(canPress("hit_button"));
        waitFor(std::string(c.banner) + "_result");
        EXPECT_THAT(texts(), Contains(c.points));
        // Taking the sounds also empties the list, so what is heard below belongs to the payout.
        EXPECT_THAT(driver().takeSounds(),
                    Contains(testing::EndsWith(c.voice + std::string(".mp3"))));

        // Long enough for the payout, which comes two seconds after the result.
        wait(2.5);
        std::string heard;
        for (const std::string& sound : driver().takeSounds()) heard += sound;
        // Joined into one string, so a second jingle or a stray sound fails as well, and rounds
        // that win nothing must be silent.
        EXPECT_EQ(heard, c.jingle);
        EXPECT_THAT(texts(), Contains(c.balance));
        EXPECT_EQ(showsText("x "), *c.bonus != 0);
        EXPECT_TRUE(showsText(c.bonus));
    }
}

TEST_F(TableGameTest, ShowsSplitHandsInTurnAndTheNewestFiveCards) {
    sitDown("2 2 2  3 4 A 5 2  K  3 2 4 A 6");
    wait(6);
    play("split");
    EXPECT_EQ(pictures("info_button").size(), 1U) << "the chart's fades in anew";
    EXPECT_THAT(watchUntil("2 | 2 3"), ElementsAre("2 | 2 #", "2 | 2 3"));
    EXPECT_THAT(texts(), Contains("1/2"));
    for (int i = 0; i < 4; ++i) play("hit");
    // The hand has six cards, and the first two has dropped out of view. It still counts: 2 + 3 +
    // 4 + 1 + 5 + 2 = 17.
    EXPECT_EQ(table(), "2 | 3 4 A 5 2");
    EXPECT_THAT(texts(), Contains("17"));

    play("stand");
    EXPECT_THAT(watchUntil("2 | 2 K"), ElementsAre("2 | 3 4 A 5 2", "2 | 2 #", "2 | 2 K"));
    EXPECT_THAT(texts(), Contains("2/2"));
    // The second hand has just two cards, so doubling is open again although the first hand had
    // drawn.
    EXPECT_TRUE(canPress("double_button"));

    play("stand");
    waitFor("dealer_win_result");
    // The banker's 2 3 2 4 A 6 makes 18, again with his first card out of view, and the display
    // has gone back to the first hand. Both hands lose 100, hence 9'800 at the end.
    EXPECT_EQ(table(), "3 2 4 A 6 | 3 4 A 5 2");
    EXPECT_THAT(texts(), IsSupersetOf({"1/2", "18"}));
    awaitRoundEnd();
    wait(1.5);
    EXPECT_EQ(table(), " | ");
    EXPECT_THAT(texts(), Not(Contains("2/2")));
    launchToMenu();
    EXPECT_EQ(balance(), 9'800);
}

TEST_F(TableGameTest, ATallScreenKeepsTheBonusAndTheShoesCounterClear) {
    launchToMenu({}, support::kTallScreen);
    // The banker draws to 2 3 4 2 6, five cards and so a full row, while the doubled 21 wins and
    // brings up the bonus.
    sitDown("6 5 2 T  3 4 2 6");
    play("double");
    waitUntil([this] { return showsText("x 2"); });

    const auto find = [this](std::string_view part) {
        for (const drive::Shown& node : driver().shown())
            if (node.content.find(part) != std::string::npos) return node;
        throw std::runtime_error("not shown: " + std::string(part));
    };
    EXPECT_GE(find("RC:").centre.y - find("x 2").centre.y, 42);
    float cardsEnd = 0;
    // Finds the right edge of the outermost card in the upper row; the shoe's counter has to begin
    // beyond it.
    for (const drive::Shown& node : driver().shown())
        if (node.content.starts_with("card") && node.centre.y > 700)
            cardsEnd = std::max(cardsEnd, node.centre.x + node.size.width / 2);
    const drive::Shown counter = find("/312");
    EXPECT_GT(counter.centre.x - counter.size.width / 2, cardsEnd);
}

TEST_F(TableGameTest, WaitsForABetUnitAndOffersAThousandth) {
    enter();
    wait(10);
    EXPECT_EQ(table(), " | ");
    EXPECT_FALSE(showsText("/312"));
    press("next_button");
    awaitTurn();
    // The unit preselected when none is tapped is a thousandth: 10'000 / 1000 = 10.
    EXPECT_THAT(texts(), Contains("BA:$10"));
}

TEST_F(TableGameTest, PointsAtTheChartUntilItHasBeenRead) {
    sitDown("T 6 9");
    wait(2);
    EXPECT_EQ(pictures("info_button").size(), 1U) << "only the count's, until there is a choice";
    waitFor("cursor");

    pressAndSettle("pull_button");
    EXPECT_EQ(pictures("info_button").size(), 1U);
    pressAndSettle("exit_button");
    // Opening the exit question and declining it is not reading the chart, so the cursor must come
    // back.
    pressAndSettle("no_button");
    waitFor("cursor");

    driver().tap({45, 340});
    settle();
    EXPECT_FALSE(shows("cursor"));
    driver().tap({45, 1100});
    pressAndSettle("basic_strategy");
    EXPECT_FALSE(shows("basic_strategy"));

    driver().tap({45, 1032});
    settle();
    EXPECT_TRUE(showsText("RC: running count"));

    launchToMenu();
    sitDown("T 6 9");
    // Longer than the pointer needs to appear, so its absence shows that the reading was
    // remembered across the launch.
    wait(10);
    EXPECT_FALSE(shows("cursor"));
}

TEST_F(TableGameTest, KeepsAPurchaseThatArrivesDuringARound) {
    sitDown("T 7 9 9");
    awaitTurn();
    // Arrives while the player's turn is open. The loss of 100 is shown first, and the million
    // joins it shortly after, giving 1'009'900.
    BuyManager::getInstance().onPaymentResult(PaymentType::Chips1M, 1);
    play("stand");
    awaitRoundEnd();
    wait(0.5);
    EXPECT_THAT(texts(), Contains("$9900"));
    wait(0.6);
    EXPECT_THAT(texts(), Contains("$1.01M"));
    launchToMenu();
    EXPECT_EQ(balance(), 1'009'900);
}

TEST_F(TableGameTest, EndsUnpublishedWhenTheChipsAreGone) {
    balance() = 5;
    enter();
    driver().drag({320, 300}, {320, 700});
    tapText("1/10");  // which rounds up to one chip
    press("next_button");
    support::stackNextShoe("K K 9  K  5 T  5 T  5 T");
    // Two splits make three hands of K 5, and each doubles into a ten and busts at 25. Three lost
    // bets of 2 chips take 6 from 5, which leaves -1.
    for (const char* action : {"split", "split", "double", "double", "double"}) play(action);
    waitFor("advertisement_title");
    EXPECT_EQ(balance(), -1);
    EXPECT_TRUE(board().empty());
    leaveThroughAdvertisement();
}

TEST_F(TableGameTest, TellsOfTheNetworkOnceAndEndsOnce) {
    // The second pass goes through a new launch and fails in the same way, but the notice must not
    // be repeated.
    for (const bool told : {true, false}) {
        sitDown("T 6 9");
        awaitTurn();
        FakeHttp& http = FakeHttp::install();
        // With the answer held back, the game stays in the middle of publishing, where another
        // press of back must neither ask again nor send a second request.
        http.holdAll();
        quitTable();
        EXPECT_FALSE(canPress("hit_button"));
        driver().back();
        settle();
        EXPECT_FALSE(shows("yes_button"));
        EXPECT_EQ(http.started.size(), 1U);

        http.answerAll({});
        wait(1);
        // The empty answer counts as a failure, and two more attempts follow before the game gives
        // up.
        EXPECT_EQ(http.started.size(), 3U);
        ASSERT_EQ(showsText("can't be reached"), told);
        if (told) {
            press("unselected");
            press("back_button");
        }
        leaveThroughAdvertisement();
        launchToMenu();
    }
}

}  // namespace
}  // namespace tavicard
