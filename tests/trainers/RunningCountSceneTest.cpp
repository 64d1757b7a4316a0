/*
 * Plays the running count trainer through its screen, the way a player who knows Hi-Lo would. The
 * fixture watches a deal, adds up the values of the cards it saw, enters that sum with the plus
 * and minus buttons and confirms it with the tick. The tests build on these rounds to check
 * levels, hints, explanations, restarts, quitting, timing and layout. Except after a restart, a
 * run needs the deal button once, and later rounds then follow by themselves.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/core.h>

#include "engine/core/Viewport.h"
#include "support/TrainerTest.h"

namespace {

using drive::Shown;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;

struct Rank {
    const char* name;
    int value;
};

// The player's own knowledge of Hi-Lo.
constexpr std::array<Rank, 13> kRanks{{{"A", -1},
                                       {"2", 1},
                                       {"3", 1},
                                       {"4", 1},
                                       {"5", 1},
                                       {"6", 1},
                                       {"7", 0},
                                       {"8", 0},
                                       {"9", 0},
                                       {"10", -1},
                                       {"J", -1},
                                       {"Q", -1},
                                       {"K", -1}}};

using Ranks = std::vector<Rank>;

bool isFaceUp(const Shown& card) {
    return card.content != "cardBackground.png";
}

int sumOf(const Ranks& ranks) {
    return std::accumulate(ranks.begin(), ranks.end(), 0,
                           [](int sum, Rank rank) { return sum + rank.value; });
}

// Zero gets no sign, so a fresh run reads "RC:0". std::to_string supplies the minus itself.
std::string withSign(int count) {
    return (count > 0 ? "+" : "") + std::to_string(count);
}

class RunningCountSceneTest : public support::TrainerTest {
protected:
    RunningCountSceneTest()
        : TrainerTest({"running_count_training_button", "RunningCountLevelScene",
                       "RunningCountScene", 17}) {}

    /// The cards on the screen, in the order of dealing.
    std::vector<Shown> cards() {
        // The picture's centre decides: a card whose centre lies outside the visible area no
        // longer counts, even if its node still exists.
        auto found = driver().shown();
        std::erase_if(found, [](const Shown& node) {
            return !node.content.starts_with("card") ||
                   !engine::visibleRect().contains(node.centre);
        });
        return found;
    }
    long facesUp() { return std::ranges::count_if(cards(), isFaceUp); }

    /// Watches a deal to its end, and remembers each card as it shows its face.
    Ranks watchDeal() {
        // The size of seen is also the index of the next card to read, so cards are taken strictly
        // in dealing order and reading stops at the first one still face down. A card that turns
        // back later stays remembered. The wait ends when the tick can be pressed and every card
        // on the screen has been read. Picture number 23 gives 23 % 13 = 10, which is "J".
        Ranks seen;
        waitUntil([&] {
            const auto now = cards();
            while (seen.size() < now.size() && isFaceUp(now[seen.size()]))
                seen.push_back(kRanks[std::stoi(now[seen.size()].content.substr(4)) % 13]);
            return canPress("tick_button") && seen.size() == now.size();
        });
        return seen;
    }

    // Enters the change of this round alone, not the running total: -3 presses the minus button
    // three times, and 0 goes straight to the tick.
    void answer(int change) {
        for (int i = 0; i < std::abs(change); ++i)
            press(change > 0 ? "plus_button" : "minus_button");
        press("tick_button");
    }
    Ranks playRound() {
        Ranks seen = watchDeal();
        answer(sumOf(seen));
        return seen;
    }
    /// Answers one too high, and dismisses the explanation.
    void missRound() {
        // The explanation has to be dismissed with its back button before the next round can be
        // watched.
        answer(sumOf(watchDeal()) + 1);
        settle();
        press("back_button");
    }
    void beginLevel(int level, engine::Size screen = support::kUsualScreen) {
        startLevel(level, screen);
        press("deal_button");
    }
    std::string clockText() { return textStartingWith("00:"); }
};

class RunningCountLevelTest : public RunningCountSceneTest,
                              public testing::WithParamInterface<int> {};

TEST_P(RunningCountLevelTest, APlayerWhoCountsEveryCardEarnsGold) {
    beginLevel(GetParam());
    int rounds = 0;
    // The shown count must equal the sum of all earlier rounds before each new one. The loop ends
    // with the review, after five rounds on level 0 and ten on the others.
    for (int count = 0; !showsReview(); ++rounds) {
        EXPECT_THAT(texts(), Contains("RC:" + withSign(count)));
        count += sumOf(playRound());
    }
    EXPECT_EQ(rounds, GetParam() == 0 ? 5 : 10);
    collectGold(GetParam());
}

INSTANTIATE_TEST_SUITE_P(AllLevels, RunningCountLevelTest, testing::Range(0, 5));

TEST_F(RunningCountSceneTest, TheButtonsAndTheClockWorkOnlyWhileAnAnswerIsDue) {
    startLevel(0);
    wait(3);
    EXPECT_TRUE(cards().empty());
    EXPECT_FALSE(canPress("tick_button"));

    press("deal_button");
    // The deal is still running at this moment, so all four buttons must be locked and the clock
    // hidden.
    wait(1.9);
    for (const char* button : {"deal_button", "minus_button", "plus_button", "tick_button"})
        EXPECT_FALSE(canPress(button)) << button;
    EXPECT_FALSE(shows("clock"));

    const int change = sumOf(watchDeal());
    skip(30);
    // Drops the sounds of the deal, so that the check below sees only what the answer plays.
    driver().takeSounds();
    answer(change);
    EXPECT_THAT(driver().takeSounds(), ElementsAre("win1.mp3"));
    const std::string stopped = clockText();
    // Only the 30 skipped seconds were spent with an answer due, so the time taken by dealing is
    // not on the clock.
    EXPECT_THAT(stopped, testing::StartsWith("00:30."));
    wait(2);
    EXPECT_EQ(clockText(), stopped);
    EXPECT_FALSE(canPress("deal_button"));
}

TEST_F(RunningCountSceneTest, TheFirstEasyRoundsShowEachCardsValueUnderIt) {
    beginLevel(0);
    for (int round = 0; round < 4; ++round) {
        const Ranks seen = watchDeal();
        wait(1);
        const auto dealt = cards();
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const auto isHint = [&](const Shown& node) {
                // A hint is centred 150 below its card: its offset is then (0, -150), and adding
                // 150 leaves a distance near 0. Rounds 0 to 2 must have one under each card, and
                // round 3 none.
                const engine::Vec2 offset = node.centre - dealt[i].centre;
                return node.content == withSign(seen[i].value) &&
                       std::hypot(offset.x, offset.y + 150) < 1;
            };
            EXPECT_EQ(std::ranges::any_of(driver().shown(), isHint), round < 3);
        }
        answer(sumOf(seen));
    }
}

TEST_F(RunningCountSceneTest, AWrongAnswerIsExplainedBeforeTheNextDeal) {
    beginLevel(1);
    const int before = sumOf(playRound());
    const Ranks seen = watchDeal();
    answer(sumOf(seen) - 1);
    EXPECT_THAT(driver().takeSounds(), Contains("Wrong.mp3"));
    wait(3);

    std::string values;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // The sixth value starts a new line and the others follow a space, so eight cards are
        // listed as five and three.
        values += i == 0 ? "" : i == 5 ? " \n" : " ";
        values += fmt::format("{}({})", seen[i].name, withSign(seen[i].value));
    }
    // The explanation gives the true count, built from the cards and not from the wrong answer.
    // The next round goes on from it, as the "RC:" text checked below shows.
    const int after = before + sumOf(seen);
    EXPECT_THAT(texts(), Contains(fmt::format("Not quite!\n\nCount before this round: {}\n\n"
                                              "Correct count now: {}\n\n{}",
                                              before, after, values)));
    EXPECT_TRUE(cards().empty());

    pressAndSettle("back_button");
    EXPECT_THAT(texts(), IsSupersetOf({"RC:" + withSign(after), std::string("1/2")}));
    EXPECT_THAT(watchDeal(), SizeIs(8));
}

TEST_F(RunningCountSceneTest, AFailedRunIsStampedAndPublishedButNotPaid) {
    beginLevel(0);
    const auto before = balance();
    // Two right answers and three wrong ones make 2 of 5, hence the score of 40.
    for (int round = 0; round < 2; ++round) playRound();
    for (int round = 0; round < 3; ++round) missRound();
    settle();
    press("next_button");
    waitFor("stamp_failed");
    EXPECT_THAT(texts(), Contains("Your score: 40(2/5)"));
    publishAndLeave();
    EXPECT_EQ(balance(), before);
    EXPECT_THAT(board(0), ElementsAre(testing::Field(&server::Entry::score, 1)));
}

TEST_F(RunningCountSceneTest, QuittingInMidDealStopsTheCardsAndReviewsTheAnsweredRounds) {
    beginLevel(2);
    const Ranks seen = playRound();
    quitRun();
    const std::string stopped = clockText();
    // Forgets the sounds made so far. Any sound during the next 15 seconds would mean that the
    // interrupted deal is still going on.
    driver().takeSounds();
    wait(15);
    EXPECT_THAT(driver().takeSounds(), testing::IsEmpty());
    EXPECT_EQ(clockText(), stopped);
    EXPECT_FALSE(canPress("tick_button"));

    std::string names;
    for (const Rank rank : seen) names += (names.empty() ? "" : ",") + std::string(rank.name);
    // The format {:+} writes zero as "+0", unlike withSign, which writes "0". The single result
    // box belongs to the one answered round, as the interrupted one gets no row.
    EXPECT_THAT(texts(), IsSupersetOf({names, fmt::format("{:+}", sumOf(seen))}));
    EXPECT_THAT(pictures("result_box"), SizeIs(1));
    leaveUngraded();
}

TEST_F(RunningCountSceneTest, ARestartCallsOffTheDealThatWasUnderWay) {
    beginLevel(0);
    for (int round = 0; round < 4; ++round) playRound();
    // Of the fifth round's eight cards, half are still to come.
    restartRun();
    EXPECT_THAT(texts(), IsSupersetOf({"RC:0", "0/0"}));
    wait(6);
    // The new run's first round has four cards. Any more would be left over from the deal that the
    // restart called off.
    EXPECT_THAT(cards(), SizeIs(4));

    for (int round = 0; round < 5; ++round) playRound();
    settle();
    EXPECT_THAT(texts(), Contains("5/5"));
    collectGold(0);
}

TEST_F(RunningCountSceneTest, ARestartLocksTheButtonsUntilTheCardsAreDown) {
    startLevel(0);
    restartRun();
    EXPECT_FALSE(canPress("deal_button"));
    // No press of the deal button is needed after a restart, because the cards come by themselves.
    // The second restart then hits the moment when the tick has just been unlocked, and must lock
    // it again.
    waitUntil([this] { return canPress("tick_button"); });
    restartRun();
    EXPECT_FALSE(canPress("tick_button"));
    EXPECT_THAT(watchDeal(), SizeIs(4));
}

TEST_F(RunningCountSceneTest, CardsTurnBackOnTheirOwnRoundsTimeAfterAQuickAnswer) {
    beginLevel(3);
    playRound();
    playRound();
    // Five seconds after it has landed, the first card starts to turn.
    wait(6.4);
    // The two checks bracket the turn: no earlier than 6.4 seconds after the second answer, the
    // first card still counts among twelve faces, and 0.2 seconds later it shows its back.
    EXPECT_EQ(facesUp(), 12);
    wait(0.2);
    EXPECT_FALSE(isFaceUp(cards().front()));
    wait(9);
    EXPECT_THAT(cards(), SizeIs(18));
    EXPECT_EQ(facesUp(), 0);
}

TEST_F(RunningCountSceneTest, ThreeRowsKeepClearOfTheHeadUpDisplayOnEveryScreen) {
    for (const auto screen : {support::kSquatScreen, support::kUsualScreen, support::kTallScreen}) {
        beginLevel(2, screen);
        watchDeal();
        wait(1);
        const auto dealt = cards();
        ASSERT_THAT(dealt, SizeIs(17));
        // Cards are 225 high, so 112.5 above the centre is the upper edge, which must stay at
        // least 100 below the top of the screen. Card 6 already lies in a lower row, at least 130
        // further down. The tick button may reach the bottom edge, with 0.1 allowed for rounding.
        EXPECT_LE(dealt[0].centre.y + 225 / 2.F, engine::visibleRect().top() - 100);
        EXPECT_GE(dealt[0].centre.y - dealt[6].centre.y, 130);
        EXPECT_GE(pictures("tick_button")[0].centre.y - 41, engine::visibleRect().bottom() - 0.1);
    }
}

TEST_F(RunningCountSceneTest, TimeRunningOutEndsTheRunEvenUnderTheRestartQuestion) {
    beginLevel(0);
    watchDeal();
    pressInSideMenu("restart_button");
    // An hour passes while the restart question is still open. The run must end all the same and
    // lead to the review.
    skip(3600);
    settle();
    EXPECT_TRUE(showsText("Time is up!"));
    pressAndSettle("back_button");
    EXPECT_TRUE(showsReview());
    leaveUngraded();
}

TEST_F(RunningCountSceneTest, TheCustomLevelHasTwentyRoundsWithoutClockOrGrade) {
    startCustomLevel({"fast"});
    press("deal_button");
    // The sum has to be taken before the wait, since three seconds later all the cards are face
    // down again.
    const int change = sumOf(watchDeal());
    wait(3);
    EXPECT_EQ(facesUp(), 0);
    // Longer than the hour that ends a run on a level with a clock, yet this run must go on.
    skip(4000);
    answer(change);
    for (int round = 1; round < 20; ++round) playRound();
    settle();
    EXPECT_THAT(texts(), Contains("20/20"));
    EXPECT_FALSE(shows("clock"));
    leaveUngraded();
}

}  // namespace
