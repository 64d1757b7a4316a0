/*
 * Checks how count questions are built, offered with choices, timed and recorded. Choices and
 * levels are random, so their tests run under many fixed seeds through forManySeeds, gather what
 * turned up in sets and then compare whole sets: a value that never appears fails as surely as a
 * wrong one. The tests of a running game instead set its state or questions by hand and drive it
 * with run() or with recordAnswer(), restart() and nextRound().
 */
#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "rules/TrueCountManager.h"
#include "support/EngineTest.h"

namespace tavicard {
namespace {

using TrueCountManagerTest = support::EngineTest;
using State = TrueCountGame::State;
using enum TrueCountInnerGame::QuestionType;
using testing::ElementsAre;

// The sets need enough runs for rare values to turn up, and the tolerance of the slip count below
// does not scale with this number.
constexpr int kSeeds = 300;

// Seeding before each run makes a failure repeatable, and the trace names the seed. The loop ends
// at the first seed that fails, which also covers a failed ASSERT inside `check`, since that
// returns from `check` alone.
void forManySeeds(const std::function<void()>& check) {
    for (int seed = 0; seed < kSeeds && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine::seedRandom(seed);
        check();
    }
}

// Rounding goes towards minus infinity and does not cut off the fraction: -5 / 2 = -2.5 gives -3,
// and -1 / 5.5 gives -1 where cutting off would give 0.
TEST_F(TrueCountManagerTest, RoundsTheTrueCountDown) {
    EXPECT_EQ(TrueCountManager::calculateTrueCount(7, 1.5f), 4);
    EXPECT_EQ(TrueCountManager::calculateTrueCount(12, 3), 4);
    EXPECT_EQ(TrueCountManager::calculateTrueCount(-5, 2), -3);
    EXPECT_EQ(TrueCountManager::calculateTrueCount(-1, 5.5f), -1);
    EXPECT_EQ(TrueCountManager::calculateTrueCount(0, 0.5f), 0);
}

// A tick needs more than a second since the last one. The run at 1.5 seconds counts as a tick even
// in Start, so exactly 1 second later Ready still stands, and a further 0.01 moves it on. Only
// Ready is moved on; Start and WaitAnswer stay as they are.
TEST_F(TrueCountManagerTest, StartsOnTheFirstTickThatFindsItReady) {
    engine::Clock::getInstance().freezeAt(1'000);
    TrueCountManager manager;
    manager.game.scheme = TrueCountManager::makeScheme(0);
    const auto stateAfter = [&manager](double seconds) {
        engine::Clock::getInstance().advance(seconds);
        manager.run();
        return manager.game.state;
    };
    EXPECT_EQ(stateAfter(1.5), State::Start);
    manager.game.state = State::Ready;
    EXPECT_EQ(stateAfter(1), State::Ready);
    EXPECT_EQ(stateAfter(0.01), State::ShowQuestion);
    manager.game.state = State::WaitAnswer;
    EXPECT_EQ(stateAfter(5), State::WaitAnswer);
    manager.game.state = State::Ready;
    EXPECT_EQ(stateAfter(-60), State::ShowQuestion) << "a clock set back must not stall the run";
}

TEST_F(TrueCountManagerTest, RemembersWhatEachQuestionShowedAcrossARestart) {
    TrueCountManager manager;
    TrueCountGame& game = manager.game;
    game.scheme.innerGames = {{{}, TrueCountQuestion, -3, 2},
                              {{}, BetUnitQuestion, 12, 3, 50, 50'000},
                              {{}, BalanceQuestion, 4, 0.5f, 20, 20'000}};
    // The wrong 9 stays in the history after the restart, yet the grade is Gold because the second
    // attempt has no mistake. The right answers are floor(-3 / 2) = -2, then 50 * (12 / 3 - 1) =
    // 150 and 20 * (4 / 0.5 - 1) = 140.
    game.recordAnswer(9, false);
    manager.restart();
    for (int answer : {-2, 150, 140}) game.recordAnswer(answer, true);
    manager.nextRound();

    EXPECT_EQ(game.state, State::Finished);
    EXPECT_EQ(game.getGrade(), GradeSystem::Grade::Gold);
    EXPECT_THAT(game.userAnswers, ElementsAre(9, -2, 150, 140));
    EXPECT_THAT(game.questionTypes, ElementsAre(TrueCountQuestion, TrueCountQuestion,
                                                BetUnitQuestion, BalanceQuestion));
    // The third number depends on the kind of question: the unit for a bet unit question, the
    // balance for a balance question, and none for a true count.
    EXPECT_THAT(game.roundHistory, ElementsAre(ElementsAre(-3, 2), ElementsAre(-3, 2),
                                               ElementsAre(12, 3, 50), ElementsAre(4, .5, 20'000)));
}

TEST_F(TrueCountManagerTest, OffersNeighboursOfTheTrueCountInAnyOrder) {
    std::set<int> lowestChoices, rightPositions;
    forManySeeds([&] {
        int right = -1;
        auto choices = TrueCountManager::generateRandomTrueCountAnswers(-7, 4, right);
        EXPECT_EQ(choices.at(right), -7);
        std::ranges::sort(choices);
        const int lowest = choices.front();
        EXPECT_THAT(choices, ElementsAre(lowest, lowest + 1, lowest + 2, lowest + 3));
        lowestChoices.insert(lowest);
        rightPositions.insert(right);
    });
    // The four choices are consecutive, so the lowest one fixes them all. A run from -8, with the
    // right answer second, is not among those offered.
    EXPECT_THAT(lowestChoices, ElementsAre(-10, -9, -7));
    EXPECT_THAT(rightPositions, ElementsAre(0, 1, 2, 3));
}

TEST_F(TrueCountManagerTest, OffersPositiveBetsOfWhichExactlyOneIsRight) {
    forManySeeds([] {
        for (int trueCount = -20; trueCount <= 40; ++trueCount) {
            for (int count = 1; count <= 4; ++count) {
                int right = -1;
                const auto bets =
                    TrueCountManager::generateRandomBetAnswers(trueCount, 30, count, right);
                // The bet is one unit less than the true count, but at least one unit, so counts
                // of 2 and below share the same right bet.
                const int rightBet = 30 * std::max(1, trueCount - 1);
                ASSERT_EQ(std::ssize(bets), count);
                ASSERT_EQ(bets.at(right), rightBet) << trueCount;
                ASSERT_EQ(std::ranges::count(bets, rightBet), 1) << trueCount;
                ASSERT_GT(std::ranges::min(bets), 0) << trueCount;
            }
        }
    });
}

TEST_F(TrueCountManagerTest, ReplacesImpossibleBetsFromDifferentBands) {
    std::map<int, std::set<int>> betsAt;
    forManySeeds([&] {
        int right = -1;
        std::set<int> bands;
        for (int i = 0; int bet : TrueCountManager::generateRandomBetAnswers(-4, 1, 4, right)) {
            // Around a right bet of 1 the lower neighbours would be zero or negative, so tens from
            // 10 to 70 stand in. Dividing by 20 puts 10 in band 0, 20 and 30 in band 1, 40 and 50
            // in band 2, 60 and 70 in band 3; the three wrong bets must come from three bands.
            if (i != right) bands.insert(bet / 20);
            betsAt[i++].insert(bet);
        }
        EXPECT_EQ(bands.size(), 3u);
    });
    for (int i = 0; i < 4; ++i) EXPECT_THAT(betsAt[i], ElementsAre(1, 10, 20, 30, 40, 50, 60, 70));
}

TEST_F(TrueCountManagerTest, SometimesOffersAWrongBetTenTimesTooHigh) {
    std::set<int> offered;
    int slips = 0;
    forManySeeds([&] {
        int right = -1;
        const auto bets = TrueCountManager::generateRandomBetAnswers(6, 1, 4, right);
        offered.insert(bets.begin(), bets.end());
        // The right bet is 5 and its plain neighbours end at 8, so a highest bet of 20 or more can
        // only be a slip. 50 is not among the slips, being ten times the right bet.
        slips += std::ranges::max(bets) >= 20;
    });
    EXPECT_THAT(offered, ElementsAre(2, 3, 4, 5, 6, 7, 8, 20, 30, 40, 60, 70, 80));
    // This expects about 66 slips in 300 runs, give or take 20.
    EXPECT_NEAR(slips, kSeeds / 4.0 * 7 / 8, 20);
}

// No choices at all is a valid request for true counts and leaves `right` untouched, whereas bets
// accept only 1 to 4 choices and throw otherwise.
TEST_F(TrueCountManagerTest, RefusesCountsOfChoicesThatItCannotServe) {
    int right = 9;
    EXPECT_TRUE(TrueCountManager::generateRandomTrueCountAnswers(3, 0, right).empty());
    EXPECT_EQ(right, 9);
    EXPECT_THROW(TrueCountManager::generateRandomBetAnswers(3, 10, 0, right), std::out_of_range);
    EXPECT_THROW(TrueCountManager::generateRandomBetAnswers(3, 10, 5, right), std::out_of_range);
}

/// Everything that one place in a level's list was seen to ask.
struct Seen {
    void add(const TrueCountInnerGame& question) {
        // The value of the enumerator is the index, so reordering the kinds changes the letters
        // that the table of levels expects.
        types.insert("TUB"[static_cast<int>(question.questionType)]);
        decks.insert(question.decksLeft);
        counts.insert(question.runningCount);
    }
    /// The kinds, then the different decks left and their range, then the range of counts.
    std::string summary() const {
        // At least one question must have been added, since the ends of empty sets cannot be read.
        // A place that asked several kinds would show several letters and match no expected text.
        return (testing::Message() << std::string(types.begin(), types.end()) << ' ' << decks.size()
                                   << ':' << *decks.begin() << ".." << *decks.rbegin() << ' '
                                   << *counts.begin() << ".." << *counts.rbegin())
            .GetString();
    }

    std::set<char> types;
    std::set<float> decks;
    std::set<int> counts;
};

TEST_F(TrueCountManagerTest, BuildsTheQuestionsOfEachRankedLevel) {
    // Each pair is a number of neighbouring places and the summary they share. Six values in 1..6
    // are whole decks, six in 0.5..5.5 are the halves between them, and twelve in 0.5..6 are both.
    // Level 0 has 3 + 2 = 5 questions, the others 10.
    const std::vector<std::pair<int, std::string>> levels[] = {
        {{3, "T 6:1..6 -10..10"}, {2, "T 6:0.5..5.5 -10..10"}},
        {{7, "T 6:0.5..5.5 -10..10"}, {3, "U 6:1..6 -2..28"}},
        {{7, "U 6:1..6 -2..28"}, {3, "U 6:0.5..5.5 -10..20"}},
        {{7, "U 6:0.5..5.5 -10..20"}, {3, "B 12:0.5..6 -10..20"}},
        {{10, "B 12:0.5..6 -10..20"}},
    };
    for (int level = 0; level < 5; ++level) {
        std::map<int, Seen> seen;
        forManySeeds([&] {
            const auto scheme = TrueCountManager::makeScheme(level);
            for (int i = 0; const auto& question : scheme.innerGames) seen[i++].add(question);
        });
        std::vector<std::string> found, expected;
        for (const auto& [place, asked] : seen) found.push_back(asked.summary());
        for (const auto& [count, text] : levels[level])
            expected.insert(expected.end(), count, text);
        EXPECT_EQ(found, expected) << "level " << level;
    }
}

TEST_F(TrueCountManagerTest, GivesOnlyBetQuestionsAUnitAndABalance) {
    std::set<int> units;
    forManySeeds([&] {
        for (const auto& question : TrueCountManager::makeScheme(1).innerGames) {
            EXPECT_EQ(question.betUnit == 0, question.questionType == TrueCountQuestion);
            EXPECT_EQ(question.betUnit % 10, 0);
            EXPECT_EQ(question.balance, question.betUnit * 1'000);
            units.insert(question.betUnit);
        }
    });
    // The true count questions put a 0 into the set, so the smallest real unit is the first one
    // above it.
    EXPECT_EQ(*units.upper_bound(0), 10);
    EXPECT_EQ(*units.rbegin(), 1'000);
}

TEST_F(TrueCountManagerTest, NumbersAndPaysOnlyRankedLevels) {
    const auto expert = TrueCountManager::makeScheme(3);
    EXPECT_EQ(expert.levelNumber, 4);
    EXPECT_EQ(expert.trainingLevel, 3);
    EXPECT_EQ(expert.gradeSystem.getBonus(GradeSystem::Grade::Gold), 100'000);
    // These are the nearest indexes outside 0 to 4; they give an empty scheme with level number 1
    // and no bonus instead of an error.
    for (int level : {-1, 5}) {
        const auto scheme = TrueCountManager::makeScheme(level);
        EXPECT_TRUE(scheme.innerGames.empty());
        EXPECT_EQ(scheme.levelNumber, 1);
        EXPECT_EQ(scheme.gradeSystem.getBonus(GradeSystem::Grade::Gold), 0);
    }
}

}  // namespace
}  // namespace tavicard
