/*
 * Plays the true count trainer by reading each question off the screen, working out the answer and
 * pressing the button beside it. The facts, the question's wording and the offered numbers all
 * come from shown texts, so a question must be visible before it can be solved. Right and wrong
 * answers both start from the same calculation. The tests use them to check grading, the clock,
 * restarts, quitting and the review.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/core.h>

#include "support/FakeHttp.h"
#include "support/TrainerTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::SizeIs;
using testing::StartsWith;

// The order matters: an index into this array is the choice itself, and the last one, index 3,
// stands for none of the three numbers offered.
constexpr std::array kButtons{"a_button", "b_button", "c_button", "d_button"};
constexpr int kNoneOfAbove = 3;

/// The number in a text such as "Balance: $10,000".
double numberIn(std::string text) {
    // Every minus sign and full stop is kept, so the words around the number must not contain any.
    // A text without digits makes std::stod throw.
    std::erase_if(text, [](char c) { return !std::isdigit(c) && c != '-' && c != '.'; });
    return std::stod(text);
}

class TrueCountSceneTest : public support::TrainerTest {
protected:
    TrueCountSceneTest()
        : TrainerTest({"true_count_training_button", "TrueCountLevelScene", "TrueCountScene", 18}) {
    }

    double fact(std::string_view name) { return numberIn(textStartingWith(name)); }

    // Rounds the true count down, also below zero: -3 over 2 decks is -1.5 and gives -2. A bet is
    // one unit less than the true count but at least one unit. With a count of 9, 2 decks and a
    // balance of $10,000, the true count is 4, the unit 10 and the bet 30.
    double solve() {
        const double trueCount = std::floor(fact("Running count:") / fact("Decks left:"));
        if (showsText("What is the true count?")) return trueCount;
        const double unit = showsText("Balance:") ? fact("Balance:") / 1000 : fact("Bet unit:");
        return unit * std::max(1., trueCount - 1);
    }

    /// The nearest text to the right of a button.
    std::string textBeside(const char* button) {
        // Labels within 1 of the button's height and not left of its centre qualify, and the
        // leftmost of them wins. At least one must exist, because std::ranges::min needs a range
        // that is not empty.
        const engine::Vec2 place = pictures(button).at(0).centre;
        auto row = driver().shown();
        std::erase_if(row, [place](const drive::Shown& node) {
            return node.kind != drive::Shown::Kind::Label ||
                   std::abs(node.centre.y - place.y) > 1 || node.centre.x < place.x;
        });
        return std::ranges::min(row, {}, [](const auto& node) { return node.centre.x; }).content;
    }

    int rightChoice() {
        const double solution = solve();
        for (int choice = 0; choice < kNoneOfAbove; ++choice)
            if (numberIn(textBeside(kButtons[choice])) == solution) return choice;
        return kNoneOfAbove;
    }

    void answerRightly(int questions = 1) {
        // The choice is worked out anew for each press, since each answer brings up different
        // facts.
        for (; questions > 0; --questions) press(kButtons[rightChoice()]);
    }
    // Takes the button after the right one and wraps round, so that a right choice of 3 becomes 0.
    void answerWrongly() { press(kButtons[(rightChoice() + 1) % kButtons.size()]); }
    void beginLevel(int level) {
        // The first question appears only after a short delay, and reading its facts any earlier
        // would fail.
        startLevel(level);
        waitFor("a_button");
    }
};

class TrueCountLevelTest : public TrueCountSceneTest, public testing::WithParamInterface<int> {};

TEST_P(TrueCountLevelTest, APlayerWhoWorksOutEveryAnswerEarnsGold) {
    beginLevel(GetParam());
    answerRightly(GetParam() == 0 ? 5 : 10);
    collectGold(GetParam());
}

INSTANTIATE_TEST_SUITE_P(AllLevels, TrueCountLevelTest, testing::Range(0, 5));

TEST_F(TrueCountSceneTest, TheFirstQuestionComesByItselfAndTheClockRunsToTheLastAnswer) {
    startLevel(0);
    wait(0.8);
    EXPECT_FALSE(shows("a_button"));
    wait(0.3);
    for (int question = 0; question < 5; ++question) {
        skip(10);
        answerRightly();
    }
    // Five questions of 10 seconds make 50. Were the clock still running after the last answer,
    // these 100 seconds would show in the finish time.
    skip(100);
    collectGold(0);
    EXPECT_NEAR(board(0).at(0).finishTime, 50, 1);
}

TEST_F(TrueCountSceneTest, AWrongAnswerGoesStraightOnAndFiveOfThemFail) {
    beginLevel(0);
    driver().takeSounds();
    answerWrongly();
    EXPECT_THAT(driver().takeSounds(), ElementsAre("Wrong.mp3"));
    EXPECT_THAT(texts(), Contains("0/1"));
    EXPECT_THAT(pictures("wrong"), SizeIs(1));

    // The first wrong answer was given above, so four more complete the five.
    for (int question = 1; question < 5; ++question) answerWrongly();
    settle();
    press("next_button");
    waitFor("stamp_failed");
    EXPECT_THAT(texts(), Contains("Your score: 0(0/5)"));
}

TEST_F(TrueCountSceneTest, QuittingBeforeTheFirstQuestionLeavesItUnasked) {
    startLevel(0);
    press("pull_button");
    wait(0.3);
    press("exit_button");
    wait(0.3);
    press("yes_button");
    // Waits past the moment when the first question would have come, to show that quitting called
    // it off.
    wait(3);
    EXPECT_FALSE(showsText("Running count:"));
    EXPECT_FALSE(shows("clock"));
    EXPECT_FALSE(shows("result_box"));
    leaveUngraded();
}

TEST_F(TrueCountSceneTest, AfterARestartEachRowKeepsTheKindOfItsOwnQuestion) {
    // Seven true counts, then bets: the rows after the restart lie where the level has bets.
    beginLevel(1);
    answerRightly(7);
    const auto describe = [this] {
        return fmt::format("RC:{}  DL:{:.1f}", fact("Running count:"), fact("Decks left:"));
    };
    // The facts of the eighth question must be noted before it is answered, because the press
    // replaces them on the screen.
    std::vector<std::string> expected{describe() + fmt::format("  BU:${}", fact("Bet unit:"))};
    answerRightly();
    restartRun();
    EXPECT_THAT(texts(), Contains("0/0"));
    // The restarted run begins with true counts again, although its rows follow eight older ones
    // and so stand where bets would be. Each must be listed without a bet unit and with a signed
    // answer.
    for (int question = 0; question < 3; ++question) {
        expected.push_back(describe());
        expected.push_back(fmt::format("{:+}", static_cast<int>(solve())));
        answerRightly();
    }

    quitRun();
    // Scrolls the review, so that the later rows come into view.
    driver().drag({320, 300}, {320, 900});
    EXPECT_THAT(texts(), IsSupersetOf(expected));
}

TEST_F(TrueCountSceneTest, AFinishedRunCanBeNeitherRestartedNorQuit) {
    beginLevel(0);
    answerRightly(5);
    settle();
    press("next_button");
    waitFor("stamp_gold_easy");

    // While the server takes its time, no popup covers the screen.
    support::FakeHttp::install().holdAll();
    // Holding back the replies keeps the scene waiting, so the side menu can still be tried.
    // Neither restart nor exit may then bring up its question.
    pressAndSettle("next_button");
    pressInSideMenu("restart_button");
    pressAndSettle("exit_button");
    EXPECT_FALSE(shows("yes_button"));
    EXPECT_FALSE(canPress("a_button"));
}

TEST_F(TrueCountSceneTest, TheClockRunsOnThroughARestartUntilTimeIsUp) {
    beginLevel(4);
    skip(3000);
    answerRightly();
    restartRun();
    EXPECT_THAT(texts(), Contains(StartsWith("50:0")));
    // Together with the 3000 seconds before the restart this makes 3600, so time is up only if the
    // restart did not reset the clock.
    skip(600);
    settle();
    EXPECT_TRUE(showsText("Time is up!"));
    pressAndSettle("back_button");
    EXPECT_TRUE(showsText("  BL:$"));
    leaveUngraded();
}

TEST_F(TrueCountSceneTest, TheCustomLevelHasTwentyQuestionsWithoutClockOrGrade) {
    startCustomLevel({"bet_unit"});
    waitFor("a_button");
    skip(4000);
    std::set<int> choices;
    for (int question = 0; question < 20; ++question) {
        EXPECT_TRUE(showsText("Bet unit:"));
        EXPECT_THAT(textStartingWith("Decks left:"), testing::EndsWith(".5"));
        choices.insert(rightChoice());
        answerRightly();
    }
    // Over twenty questions the case where none of the offered numbers is right has to turn up at
    // least once.
    EXPECT_THAT(choices, Contains(kNoneOfAbove));
    settle();
    EXPECT_THAT(texts(), Contains("20/20"));
    EXPECT_FALSE(shows("clock"));
    leaveUngraded();
}

}  // namespace
