/*
 * Drives the running-count drill through its rounds and watches the states it announces. nextRound
 * deals from a fresh shoe or, with no rounds left, finishes; the answer recorded after each deal
 * is the total carried over from earlier rounds, not the count of that round alone.
 */
#include <gmock/gmock.h>

#include "rules/RunningCountManager.h"
#include "support/EngineTest.h"

namespace tavicard {
namespace {

using enum RunningCountGame::State;
using testing::ElementsAre;

class RunningCountManagerTest : public support::EngineTest {
protected:
    void setRounds(std::initializer_list<int> sizes) {
        for (int size : sizes) game.scheme.innerGames.push_back({.cardsPerRound = size});
    }

    // Recounts the dealt cards here, so that the game's own total is checked against a separate
    // sum.
    int countOfRound() const {
        int count = 0;
        for (int card : game.roundCards) count += poker::Poker::getCount(card);
        return count;
    }

    // Members are built in this order and destroyed in reverse: `game` refers into `manager`, and
    // the listener uses `game` and `announced`, so it must come last.
    RunningCountManager manager;
    RunningCountGame& game = manager.game;
    std::vector<RunningCountGame::State> announced;
    engine::Subscription listener = engine::listen(
        "ON_STATE_CHANGED", [this](const engine::Event&) { announced.push_back(game.state); });
};

TEST_F(RunningCountManagerTest, CarriesTheCountThroughRoundsFromFreshShoes) {
    setRounds({18, 4, 7});
    int count = 0;
    for (int size : {18, 4, 7}) {
        manager.nextRound();
        const auto top = game.shoe.cards().begin();
        EXPECT_EQ(game.roundCards, poker::Cards(top, top + size));
        EXPECT_EQ(game.shoe.position(), size);
        EXPECT_EQ(game.previousCount, count);
        count += countOfRound();
        EXPECT_TRUE(game.recordAnswer(count));
        // The player gives the running total, but the history keeps this round's share: a total of
        // 5 after a previous 3 is stored as 2.
        EXPECT_EQ(game.userAnswers.back(), countOfRound());
        EXPECT_EQ(game.roundHistory.back(), game.roundCards);
    }
    manager.nextRound();
    EXPECT_THAT(announced, ElementsAre(DeliverCards, DeliverCards, DeliverCards, Finished));
}

TEST_F(RunningCountManagerTest, IsGradedOnceEveryRoundIsAnswered) {
    setRounds({5, 5});
    // Level 2 has a bonus base of 100, and one right answer of two marks 50, which is bronze and
    // pays 20 times the base.
    game.scheme.setLevel(2);
    DrillManager& drill = manager;
    for (int error : {0, 1}) {
        drill.nextRound();
        EXPECT_FALSE(drill.isFinished());
        EXPECT_EQ(drill.getGrade(), GradeSystem::Grade::Unfinished);
        // The second answer is off by one and so counts as wrong.
        game.recordAnswer(game.currentCount + error);
    }
    drill.nextRound();
    EXPECT_TRUE(drill.isFinished());
    EXPECT_THAT(drill.progress().results, ElementsAre(true, false));
    EXPECT_EQ(drill.getGrade(), GradeSystem::Grade::Bronze);
    EXPECT_EQ(drill.getBonus(), 2'000);
}

TEST_F(RunningCountManagerTest, FinishesAnEmptyLevelWithoutDealing) {
    EXPECT_EQ(game.state, Start);
    manager.nextRound();
    EXPECT_THAT(announced, ElementsAre(Finished));
    EXPECT_TRUE(game.roundCards.empty());
    // With no rounds set up, the manager still returns a round, with 5 cards.
    EXPECT_EQ(manager.getInnerGame().cardsPerRound, 5);
}

TEST_F(RunningCountManagerTest, RestartsSilentlyAndKeepsTheAnswers) {
    setRounds({3, 9});
    manager.nextRound();
    // Setting both counts to 4 makes the answer right whatever was dealt, and gives restart values
    // other than 0 to clear.
    game.currentCount = game.previousCount = 4;
    game.recordAnswer(4);
    manager.changeState(WaitAnswer);

    manager.restart();
    // The list has no entry for the restart, and the state stays at WaitAnswer; the next nextRound
    // call is what deals again.
    EXPECT_THAT(announced, ElementsAre(DeliverCards, WaitAnswer));
    EXPECT_EQ(game.state, WaitAnswer);
    EXPECT_THAT((std::vector{game.previousCount, game.currentCount, game.roundIndex,
                             game.answeredCount, game.correctCount, game.shoe.position()}),
                testing::Each(0));
    // Only the counters and the shoe's position go back to 0. The lists keep their entries, so
    // after a restart their sizes no longer match answeredCount.
    EXPECT_THAT(game.results, ElementsAre(true));
    EXPECT_EQ(game.userAnswers.size(), 1u);
    EXPECT_EQ(game.roundHistory.size(), 1u);
}

}  // namespace
}  // namespace tavicard
