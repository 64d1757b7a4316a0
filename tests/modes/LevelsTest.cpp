/*
 * Checks what choosing a level puts into the session's game schemes. The first tests call the
 * static setScheme of each level scene and read the scheme back from the Session singleton. The
 * later ones open a level chooser, press the custom options by picture name, and then look at the
 * pictures shown, the stored settings or the scheme that was built. Each setScheme call overwrites
 * the scheme in the session, so a test reads it before asking for the next one.
 */
#include <set>

#include "state/Session.h"
#include "support/GameTest.h"
#include "table/BasicStrategyLevelScene.h"
#include "trainers/RunningCountLevelScene.h"
#include "trainers/TrueCountLevelScene.h"

namespace tavicard {
namespace {

using enum LevelChooser::Level;
using enum TrainingMode::Mode;
using testing::ElementsAre;

constexpr auto kGold = GradeSystem::Grade::Gold;

class LevelsTest : public support::GameTest {
protected:
    void SetUp() override { launchAsRegular(); }

    static Session& session() { return Session::getInstance(); }

    void openCustomLevel(const std::string& chooser) {
        // ASSERT_TRUE needs a void function and leaves only this helper, not the test that called
        // it.
        ASSERT_TRUE(driver().open(chooser));
        settle();
        pressAndSettle("custom_button");
    }
};

/// The cards of each round, with "h" for hints and "/3" for turning over after three seconds.
std::string describe(const RunningCountGameScheme& scheme) {
    // The space is added only once there is text, so the result has no leading space and can be
    // compared whole: 4 cards with a hint and then 7 without one give "4h 7". The delay has to be
    // an integer, since std::to_string would print a floating 5 as "5.000000".
    std::string text;
    for (const auto& round : scheme.innerGames) {
        text += (text.empty() ? "" : " ") + std::to_string(round.cardsPerRound);
        if (round.showCount) text += "h";
        if (round.flipBack) text += "/" + std::to_string(round.flipBackDelay);
    }
    return text;
}

TEST_F(LevelsTest, BasicStrategyLevels) {
    session().basicStrategySettings = {HardOnly, true};
    const struct {
        LevelChooser::Level level;
        // Same order as the tuple built in the loop: mode, point display, hand count, level and
        // Gold bonus. A single comparison then covers all five.
        std::tuple<TrainingMode::Mode, bool, int, Training::Level, std::int64_t> run;
    } cases[] = {
        {Easy, {HardOnly, true, 5, Training::Level::Easy, 100}},
        {Medium, {HardOnly, false, 10, Training::Level::Medium, 1'000}},
        {Hard, {SoftOnly, false, 20, Training::Level::Hard, 10'000}},
        {Expert, {PairOnly, false, 20, Training::Level::Expert, 100'000}},
        {Legendary, {AllCards, false, 20, Training::Level::Legendary, 1'000'000}},
        {Custom, {AllCards, true, 20, Training::Level::Custom, 0}},
    };
    for (const auto& [level, expected] : cases) {
        BasicStrategyLevelScene::setScheme(level);
        const TrainingMode& run = session().trainingMode;
        EXPECT_EQ(std::tuple(run.mode, run.pointDisplay, run.handCount, run.level,
                             run.bonuses.getBonus(kGold)),
                  expected);
    }
}

TEST_F(LevelsTest, RunningCountLevels) {
    const std::tuple<LevelChooser::Level, const char*, int> cases[] = {
        {Easy, "4h 5h 6h 7 8", 100},
        {Medium, "7 7 8 8 11 11 12 12 17 17", 1'000},
        {Hard, "17 17 18 18 5/5 5/5 6/5 6/5 11/5 11/5", 10'000},
        {Expert, "17/5 17/5 18/5 18/5 5/3 5/3 6/3 6/3 11/3 11/3", 100'000},
        {Legendary, "17/3 17/3 18/3 18/3 5/1 5/1 6/1 6/1 11/1 11/1", 1'000'000},
    };
    for (const auto& [level, rounds, gold] : cases) {
        RunningCountLevelScene::setScheme(level);
        EXPECT_EQ(describe(session().runningCountGameScheme), rounds);
        EXPECT_EQ(session().runningCountGameScheme.gradeSystem.getBonus(kGold), gold);
    }
}

TEST_F(LevelsTest, CustomRoundsSpanTheirCardSet) {
    // Card sets 0, 1 and 2 each have their own range of cards. The indexes 3 and -1 lie outside
    // them and must both give rounds of 4 cards.
    const std::pair<int, std::set<int>> cases[] = {{0, {4, 5, 6}},
                                                   {1, {7, 8, 9, 10, 11, 12}},
                                                   {2, {13, 14, 15, 16, 17, 18}},
                                                   {3, {4}},
                                                   {-1, {4}}};
    for (const auto& [cardSet, expected] : cases) {
        session().runningCountSettings.card_set = cardSet;
        // The card counts of a custom scheme vary, so ten schemes are pooled. Equality with the
        // expected set fails both on a count outside the range and on one that never came up.
        std::set<int> seen;
        for (int run = 0; run < 10; ++run) {
            RunningCountLevelScene::setScheme(Custom);
            for (const auto& round : session().runningCountGameScheme.innerGames)
                seen.insert(round.cardsPerRound);
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(LevelsTest, CustomQuestionsSpanTheirCountsAndDecks) {
    session().trueCountSettings = {.mode = 9, .deck_left_unit = 0};
    std::set<int> counts;
    std::set<float> decks;
    for (int run = 0; run < 25; ++run) {
        TrueCountLevelScene::setScheme(Custom);
        for (const auto& question : session().trueCountGameScheme.innerGames) {
            counts.insert(question.runningCount);
            decks.insert(question.decksLeft);
            ASSERT_EQ(question.questionType, TrueCountInnerGame::QuestionType::TrueCountQuestion);
        }
    }
    // A std::set is sorted, so its ends are the smallest and largest count drawn. Both limits must
    // turn up within the 25 schemes; the counts in between are not checked.
    EXPECT_EQ(*counts.begin(), -10);
    EXPECT_EQ(*counts.rbegin(), 20);
    // Sorted order lets ElementsAre compare by position, so these six values must all occur and no
    // others. Halves are exact in a float, which makes plain equality with the double literals
    // work.
    EXPECT_THAT(decks, ElementsAre(0.5, 1.5, 2.5, 3.5, 4.5, 5.5));
}

TEST_F(LevelsTest, NoKeepsTheChoicesForThisLaunchAndYesForGood) {
    openCustomLevel("BasicStrategyLevelScene");
    // A picture name is the choice followed by its state: all_cards_on is the chosen mode, and
    // off_on is the choice "off" while chosen. So on_off below is the choice "on" while not
    // chosen, and pressing it gives the true in the last check.
    EXPECT_TRUE(shows("all_cards_on") && shows("off_on"));
    press("pair_only");
    pressAndSettle("no_button");
    pressAndSettle("custom_button");
    EXPECT_TRUE(shows("pair_only_on") && shows("all_cards_off"));

    launch();
    // Equal to default settings again, so "No" kept the pair_only choice in memory without storing
    // it.
    EXPECT_EQ(session().basicStrategySettings, BasicStrategySettings{});
    openCustomLevel("BasicStrategyLevelScene");
    press("soft_only");
    press("on_off");
    pressAndSettle("yes_button");
    EXPECT_EQ(session().trainingMode.mode, SoftOnly);

    launch();
    EXPECT_EQ(session().basicStrategySettings, (BasicStrategySettings{SoftOnly, true}));
}

TEST_F(LevelsTest, TheFlipSpeedIsOfferedOnlyWhileCardsFlip) {
    openCustomLevel("RunningCountLevelScene");
    press("large_set");
    press("fast");
    press("no_off");
    // Turning the flip off takes away the title and the speed buttons together.
    EXPECT_FALSE(shows("flip_card_speed_title") || shows("fast_on"));
    pressAndSettle("no_button");
    pressAndSettle("custom_button");
    EXPECT_FALSE(shows("flip_card_speed_title"));

    press("yes_off");
    // The speed chosen before the flip was turned off is kept while hidden, so it comes back
    // already selected.
    EXPECT_TRUE(shows("fast_on"));
    pressAndSettle("yes_button");
    // Twenty rounds of 13 to 18 cards, the range of card set 2 above, each turned over after one
    // second. MatchesRegex must match the whole text, and the optional space allows for the last
    // round, which has none after it.
    EXPECT_THAT(describe(session().runningCountGameScheme),
                testing::MatchesRegex("(1[3-8]/1 ?){20}"));
}

TEST_F(LevelsTest, TheTrueCountOptionsShapeEveryQuestion) {
    openCustomLevel("TrueCountLevelScene");
    press("balance");
    press("full_deck");
    pressAndSettle("yes_button");

    const auto& questions = session().trueCountGameScheme.innerGames;
    EXPECT_EQ(questions.size(), 20U);
    for (const auto& question : questions) {
        EXPECT_EQ(question.questionType, TrueCountInnerGame::QuestionType::BalanceQuestion);
        // The cast drops the fraction, so 2.5 would be compared with 2 and fail, while 3.0 equals
        // 3: only whole decks pass.
        EXPECT_EQ(question.decksLeft, static_cast<int>(question.decksLeft));
        EXPECT_GT(question.balance, 0);
    }
}

}  // namespace
}  // namespace tavicard
