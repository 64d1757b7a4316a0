/*
 * Plays the basic strategy trainer from the screen alone and compares its verdicts with a strategy
 * written out here. awaitTurn waits for a decision or the review, rightAnswer reads the cards and
 * asks byTheBook, and answer presses the matching button. Tests that need certain cards stack the
 * shoe after the level has started and before the first turn. The shared steps for starting,
 * quitting and collecting come from TrainerTest.
 */
#include <sstream>

#include "platform/Leaderboard.h"
#include "support/TrainerTest.h"
#include "table/TablePlay.h"

namespace tavicard {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

/// 11 for an ace.
int valueOf(const std::string& rank) {
    // Only a lone "A" is an ace. Ranks that do not start with a digit, such as T, count ten.
    if (rank == "A") return 11;
    return std::isdigit(rank[0]) ? std::stoi(rank) : 10;
}

// The test player's own basic strategy, the way that it is learnt by heart.

bool splits(int card, int up) {
    // The ace is 11 in up as well, so an upper bound shuts it out. Fives fall to the default and
    // are played as a hard ten.
    switch (card) {
        case 11:
        case 8: return true;
        case 9: return up <= 9 && up != 7;
        case 2:
        case 3:
        case 7: return up <= 7;
        case 6: return up <= 6;
        case 4: return up == 5 || up == 6;
        default: return false;
    }
}

std::string playSoft(int total, int up, bool twoCards) {
    // Soft 17 and 18 double from a 3, soft 15 and 16 from a 4, soft 13 and 14 from a 5. So 17
    // against 3 doubles, but 13 against 4 hits.
    const int doublesFrom = total >= 17 ? 3 : total >= 15 ? 4 : 5;
    if (twoCards && total >= 13 && total <= 18 && up >= doublesFrom && up <= 6) return "double";
    return total >= 19 || (total == 18 && up <= 8) ? "stand" : "hit";
}

std::string playHard(int total, int up, bool twoCards) {
    // Checked before standing, as 16 against 9 would otherwise hit. With three cards neither
    // surrender nor double is possible.
    if (twoCards && ((total == 16 && up >= 9) || (total == 15 && up == 10))) return "surrender";
    if (twoCards &&
        (((total == 10 || total == 11) && up < total) || (total == 9 && up >= 3 && up <= 6)))
        return "double";
    const bool stands = total >= 17 || (up <= 6 && (total >= 13 || (total == 12 && up >= 4)));
    return stands ? "stand" : "hit";
}

std::string byTheBook(const std::vector<int>& hand, int up, bool maySplit) {
    // Comes before the totals, so eights against a ten split while they may, and surrender as 16
    // when they may not.
    if (maySplit && splits(hand[0], up)) return "split";
    int total = 0;
    for (const int value : hand) total += value;
    auto highAces = std::ranges::count(hand, 11);
    // Turns aces from 11 into 1 until the hand fits. A, 6, 8 goes from 25 to a hard 15, while A,
    // A, 9 goes from 31 to a soft 21.
    for (; total > 21 && highAces > 0; --highAces) total -= 10;
    return (highAces > 0 ? playSoft : playHard)(total, up, hand.size() == 2);
}

class BasicStrategyTrainerTest : public support::TrainerTest {
protected:
    BasicStrategyTrainerTest()
        : TrainerTest({"basic_strategy_training_button", "BasicStrategyLevelScene",
                       "BasicStrategyScene", BASIC_STRATEGY_GAME_ID}) {}

    /// Answers false when the review comes instead.
    bool awaitTurn() {
        // A row ending in '#' is not ready: valueOf would take that sign for a ten.
        waitUntil([this] {
            return showsReview() ||
                   (canPress("stand_button") && !support::playerRow(driver()).ends_with('#'));
        });
        return !showsReview();
    }

    /// Sees only the screen, but remembers the cards that a long hand has pushed out of sight.
    std::string rightAnswer() {
        std::vector<int> seen;
        std::istringstream row(support::playerRow(driver()));
        for (std::string rank; row >> rank;) seen.push_back(valueOf(rank));
        // Two cards mean a new or freshly split hand, so the memory starts over; otherwise only
        // the newest card is added. Call this once per decision, because a second call on a longer
        // hand would add the same card again.
        if (seen.size() == 2)
            hand_ = seen;
        else
            hand_.push_back(seen.back());
        return byTheBook(hand_, valueOf(support::bankerRow(driver())), canPress("split_button"));
    }

    void answer(const std::string& action) {
        // The finish time expected in the level test, about 0.33 s a decision, rests on this
        // pause.
        wait(0.3);
        press(action + "_button");
    }
    void answerRightly() { answer(rightAnswer()); }
    // Standing is wrong whenever the book says anything else, and hitting is wrong when it says
    // stand.
    void answerWrongly() { answer(rightAnswer() == "stand" ? "hit" : "stand"); }

    /// Answers the number of decisions.
    int playRightlyToTheEnd() {
        int decisions = 0;
        for (; awaitTurn(); ++decisions) answerRightly();
        return decisions;
    }

    bool showsBubbles() const { return shows("player_dialog") || shows("banker_dialog"); }
    // Matches a whole label, so 4 and 5 look for exactly "4/5".
    bool showsScore(int right, int answered) const {
        return std::ranges::count(texts(), std::to_string(right) + "/" + std::to_string(answered));
    }

private:
    std::vector<int> hand_;
};

class BasicStrategyLevelTest : public BasicStrategyTrainerTest,
                               public testing::WithParamInterface<int> {};

TEST_P(BasicStrategyLevelTest, APlayerWhoKnowsTheChartEarnsGold) {
    const int level = GetParam();
    const int target = std::array{5, 10, 20, 20, 20}.at(level);
    startLevel(level);
    awaitTurn();
    EXPECT_EQ(showsBubbles(), level == 0);

    const int decisions = playRightlyToTheEnd();
    EXPECT_GE(decisions, target);
    // A run may go past its target, but by fewer than ten decisions.
    EXPECT_LT(decisions, target + 10);
    EXPECT_TRUE(showsScore(decisions, decisions));
    collectGold(level);
    // With 20 decisions this allows 5.6 to 7.6 seconds.
    EXPECT_NEAR(board(level).at(0).finishTime, 0.33 * decisions, 0.05 * decisions);
}

INSTANTIATE_TEST_SUITE_P(All, BasicStrategyLevelTest, testing::Range(0, 5));

TEST_F(BasicStrategyTrainerTest, WrongAnswersFailTheRunWhichIsStillPublished) {
    startLevel(0);
    const std::int64_t before = balance();
    while (awaitTurn()) {
        // Drops the earlier sounds, so that the check below hears only this answer.
        driver().takeSounds();
        answerWrongly();
        EXPECT_THAT(driver().takeSounds(), Contains("Wrong.mp3"));
    }
    EXPECT_FALSE(shows("right"));
    settle();
    press("next_button");
    waitFor("stamp_failed");
    EXPECT_FALSE(showsText("You earned"));
    publishAndLeave();
    EXPECT_EQ(balance(), before);
    // A failed run is published with score 1, where collectGold expects 4.
    EXPECT_EQ(board(0).at(0).score, 1);
}

TEST_F(BasicStrategyTrainerTest, TheVerdictIsHeardBeforeTheCardThatTheActionDeals) {
    // Doubling is right for eleven against a six, so the same cards give one wrong and one right
    // verdict.
    for (const auto& [action, verdict] : {std::pair{"hit", "Wrong.mp3"}, {"double", "win1.mp3"}}) {
        SCOPED_TRACE(action);
        startLevel(4);
        support::stackNextShoe("6 5 6 T T");  // Eleven against a six.
        awaitTurn();
        driver().takeSounds();
        answer(action);
        EXPECT_THAT(driver().takeSounds(),
                    testing::ElementsAre(verdict, "PlayingCards_DealFlip_03.mp3"));
    }
}

TEST_F(BasicStrategyTrainerTest, CarriesOutEachAnswerAndReviewsItAfterAQuit) {
    startLevel(4);
    // The player's two cards come first, then the dealer's. Standing on 6, 5 lets the dealer draw
    // T, T to 26 and bust. In the second round each of the three splits takes one more eight.
    support::stackNextShoe("6 5 6 T T   8 8 T 8 8 8");
    awaitTurn();
    answer("stand");
    waitFor("dealer_bust_result");
    driver().takeSounds();
    wait(2.5);
    EXPECT_THAT(driver().takeSounds(), Not(Contains("win1.mp3"))) << "nothing is at stake";

    // With four hands out the eights cannot be split again, and count as sixteen.
    for (const char* action : {"split", "split", "split", "surrender"}) {
        awaitTurn();
        answer(action);
    }
    settle();
    // Standing on eleven was the one mistake; the three splits and the surrender were right.
    EXPECT_TRUE(showsScore(4, 5));

    quitRun();
    EXPECT_THAT(texts(), IsSupersetOf({"Dealer: 6      Player: 6,5", "S",
                                       "Dealer: 10      Player: 8,8", "SP", "SU"}));
    const std::string cards = support::playerRow(driver());
    wait(10);
    EXPECT_EQ(support::playerRow(driver()), cards) << "the table has stopped";
    leaveUngraded();
}

TEST_F(BasicStrategyTrainerTest, QuittingAfterTheLastDecisionStillCounts) {
    startLevel(0);
    // Five is the target of level 0, so the run is already complete when it is quit and still
    // earns gold.
    for (int i = 0; i < 5 && awaitTurn(); ++i) answerRightly();
    driver().back();
    settle();
    press("yes_button");
    collectGold(0);
}

TEST_F(BasicStrategyTrainerTest, TheClockRunsOutWhileTheChartIsOpen) {
    startLevel(1);
    EXPECT_TRUE(shows("cursor"));
    EXPECT_FALSE(shows("clock"));
    awaitTurn();
    pressAndSettle("info_button");
    EXPECT_FALSE(shows("cursor"));
    // The two skips add up to 3600 s, and the time must run out between the checks that follow
    // them.
    skip(3590);
    pressAndSettle("basic_strategy");
    EXPECT_FALSE(showsText("Time is up"));
    skip(10);
    settle();
    EXPECT_TRUE(showsText("Time is up"));
    press("back_button");
    leaveUngraded();
}

TEST_F(BasicStrategyTrainerTest, TheCustomLevelIsUntimedAndUngraded) {
    startCustomLevel({"pair_only", "on"});
    awaitTurn();
    EXPECT_TRUE(canPress("split_button"));
    EXPECT_TRUE(showsBubbles());
    // Longer than the 3600 s that end the ranked run above, yet play goes on.
    skip(4000);
    EXPECT_GE(playRightlyToTheEnd(), 20);
    EXPECT_FALSE(shows("clock"));
    leaveUngraded();
}

}  // namespace
}  // namespace tavicard
