/*
 * Tests the screen around a trainer's questions: score, answer marks, side menu, clock, grading,
 * bonus, and the review with its ways out. A run is driven by answering and then ending it, after
 * which presses lead from the review to the result or directly to the advertisement. Outcomes are
 * read from the pictures, texts and sounds, and from the balance and best grade. The balance
 * carries over from one quiz to the next, so tests compare it with a value taken beforehand.
 */
#include "engine/core/Clock.h"
#include "modes/QuizTest.h"
#include "platform/BuyManager.h"
#include "platform/ResultEvent.h"
#include "state/PlayerManager.h"
#include "state/Session.h"

namespace tavicard {
namespace {

using testing::Contains;
using Grade = GradeSystem::Grade;

class TrainerScreenTest : public QuizTest {
protected:
    /// The right and wrong marks on the screen, in drawing order.
    std::string marks() {
        std::string found;
        // Nodes with zero opacity are skipped, so a mark that has faded out does not count as
        // shown.
        for (const auto& node : driver().shown()) {
            if (node.opacity > 0 && node.content == "right.png") found += '+';
            if (node.opacity > 0 && node.content == "wrong.png") found += '-';
        }
        return found;
    }

    void pass(double seconds) {
        // Moves the clock in a single jump and then runs one frame, so that the screen notices the
        // new time. The extra frame is why elapsed times are compared with a tolerance.
        engine::Clock::getInstance().advance(seconds);
        wait(drive::Driver::kFrameSeconds);
    }

    // Returns a reference, so a test can also set the balance through it.
    static std::int64_t& balance() { return Session::getInstance().player.balance; }
    static Grade bestGrade() {
        return PlayerManager::getInstance().getGrade(Training::Type::RunningCount, kHard);
    }
};

TEST_F(TrainerScreenTest, ShowsTheScoreAndTheLastFiveAnswers) {
    startQuiz();
    EXPECT_THAT(texts(), Contains("0/0"));
    EXPECT_EQ(marks(), "");

    quiz->answer("+--");
    EXPECT_EQ(marks(), "+--");
    EXPECT_THAT(texts(), Contains("0/0")) << "until the peak of the bounce";

    // Drops the sounds of the first three answers, so that the list below holds just the next
    // four.
    driver().takeSounds();
    quiz->answer("++-+");
    settle();
    // All seven answers are +--++-+. The last five of them are -++-+, and four of the seven are
    // right.
    EXPECT_EQ(marks(), "-++-+");
    EXPECT_THAT(texts(), Contains("4/7"));
    EXPECT_THAT(driver().takeSounds(),
                testing::ElementsAre("win1.mp3", "win1.mp3", "Wrong.mp3", "win1.mp3"));
}

TEST_F(TrainerScreenTest, TheSideMenuSlidesOutWholeOverTheIconsAndAnyPopupPutsItBack) {
    startQuiz();
    quiz->answer("+-");
    EXPECT_FALSE(shows("restart_button"));
    const engine::Vec2 closedPlace = pictures("pull_button").at(0).centre;

    pressAndSettle("pull_button");
    const auto exit = pictures("exit_button").at(0);
    // The right edge of the button, its centre plus half its width, must lie inside the visible
    // area: the menu has come out whole.
    EXPECT_LT(exit.centre.x + exit.size.width / 2, engine::visibleRect().right());
    EXPECT_EQ(marks(), "");
    press("restart_button");
    EXPECT_EQ(quiz->restarts, 1);

    pressAndSettle("exit_button");
    press("no_button");
    EXPECT_EQ(pictures("pull_button").at(0).centre, closedPlace);
    // The marks return only some time after the menu has closed.
    wait(1.1);
    EXPECT_EQ(marks(), "+-");
    // Asking to quit and then answering "No" must not stop the play.
    EXPECT_EQ(quiz->stops, 0);
}

TEST_F(TrainerScreenTest, TheClockCountsOnlyTheTimeOfDecisions) {
    startQuiz();
    EXPECT_FALSE(shows("clock"));
    // The second start and the second stop must change nothing. Each pass counts its two halves
    // but not the 100 seconds after the stop, so the total is 20 + 45 = 65 seconds, shown as
    // 01:05.
    for (const double thinking : {20, 45}) {
        quiz->clock().start();
        pass(thinking / 2);
        quiz->clock().start();
        pass(thinking / 2);
        quiz->clock().stop();
        pass(100);
        quiz->clock().stop();
    }
    EXPECT_TRUE(shows("clock"));
    EXPECT_TRUE(showsText("01:05."));
    EXPECT_NEAR(quiz->clock().elapsedTime(), 65, 0.1);
}

TEST_F(TrainerScreenTest, AnHourEndsARankedRunButNotACustomOne) {
    startQuiz(DrillLevel::kCustom);
    quiz->clock().start();
    pass(4000);
    EXPECT_FALSE(shows("clock") || shows("popup"));

    startQuiz();
    quiz->clock().start();
    pass(3599);
    EXPECT_FALSE(shows("popup"));
    // The clock has now run for 3649 seconds, but the time is held at 3600, so the check below can
    // ask for exact equality.
    pass(50);
    settle();
    EXPECT_EQ(quiz->clock().elapsedTime(), 3600);
    pressAndSettle("back_button");
    EXPECT_TRUE(shows("results_title"));
    EXPECT_EQ(pictures("popup").size(), 1U);
}

TEST_F(TrainerScreenTest, GradesStampsAndPaysAFinishedRun) {
    // Three of eight is 37.5 percent and is shown as 37, so the fraction is dropped. A failed run
    // pays nothing but still becomes the best grade when there was none.
    const struct {
        const char* answers;
        Grade grade;
        const char* stamp;
        const char* sound;
        std::int64_t bonus;
        const char* message;
    } cases[] = {
        {"+++-----", Grade::Failed, "stamp_failed", "Girl-Voice-uh-oh.mp3", 0,
         "Your score: 37(3/8)"},
        {"++++++++", Grade::Gold, "stamp_gold_hard", "combined.mp3", 10'000,
         "You earned $10,000!\n\nYour score: 100(8/8)"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.answers);
        const std::int64_t before = balance();
        startQuiz();
        endWith(expected.answers);
        next();
        wait(2);
        EXPECT_TRUE(shows(expected.stamp));
        EXPECT_THAT(texts(), Contains(expected.message));
        EXPECT_THAT(driver().takeSounds(), Contains(expected.sound));

        // Balance and grade are read after a new launch, so both must have been stored.
        launchToMenu();
        EXPECT_EQ(balance(), before + expected.bonus);
        EXPECT_EQ(bestGrade(), expected.grade);
    }
}

TEST_F(TrainerScreenTest, TheBonusStopsAtTheLargestBalance) {
    constexpr std::int64_t kMost = 4'000'000'000'000'000'000;
    // One below the limit, so the bonus would go past it; the balance must stop exactly at kMost.
    // Both numbers are far enough below the int64 maximum for the sum not to overflow.
    balance() = kMost - 1;
    startQuiz(kHard, Training::Type::BasicStrategy);
    endWith("++++++++");
    next();
    EXPECT_EQ(balance(), kMost);
    EXPECT_TRUE(showsText("Right decisions: 8 of 8"));
}

TEST_F(TrainerScreenTest, UnfinishedAndCustomRunsGoFromTheReviewToTheAdvertisement) {
    const std::int64_t before = balance();
    // Seven answers of eight, none at all, and a complete custom run. None of them is graded or
    // paid, so no result comes between the review and the advertisement.
    for (const auto& [level, answers] :
         {std::pair{kHard, "+++++++"}, {kHard, ""}, {DrillLevel::kCustom, "++++++++"}}) {
        startQuiz(level);
        endWith(answers);
        next();
        EXPECT_TRUE(showsAdvertisement()) << answers;
    }
    EXPECT_EQ(balance(), before);
    EXPECT_EQ(bestGrade(), Grade::Unfinished);
}

TEST_F(TrainerScreenTest, ARunEndsOnce) {
    startQuiz();
    quiz->clock().start();
    // The question about quitting is still open when the run ends, and must not get in the way of
    // the review.
    quiz->popAskQuit();
    endWith("++++++++");
    const double finishTime = quiz->clock().elapsedTime();
    next();
    const std::int64_t paid = balance();
    next();
    next();
    ASSERT_TRUE(showsAdvertisement());

    // Ending the run again and restarting its clock must do nothing: no second stop, no second
    // payment and the same finish time.
    quiz->processGameOver();
    quiz->clock().start();
    settle();
    EXPECT_FALSE(shows("results_title"));
    EXPECT_EQ(quiz->stops, 1);
    EXPECT_EQ(balance(), paid);
    EXPECT_EQ(quiz->clock().elapsedTime(), finishTime);
}

TEST_F(TrainerScreenTest, TheReviewListsTheAnswersFromTheTopAndScrolls) {
    startQuiz();
    endWith("-++++++-");
    EXPECT_TRUE(showsText("Question 1"));
    EXPECT_FALSE(showsText("Question 8"));
    // The review fits seven of its eight rows. Their marks are drawn last, after those of the
    // screen behind, so only the end of the string is compared.
    EXPECT_THAT(marks(), testing::EndsWith("-++++++"));

    // The y axis points up, so this drag moves the list upwards and brings in the last row.
    driver().drag({320, 300}, {320, 800});
    EXPECT_FALSE(showsText("Question 1"));
    EXPECT_TRUE(showsText("Question 8"));
}

TEST_F(TrainerScreenTest, TheCouponButtonIsOnTheScreensCornerOnEveryShape) {
    for (const Size screen : {support::kSquatScreen, support::kUsualScreen, support::kTallScreen}) {
        SCOPED_TRACE(screen.width);
        launchToMenu({}, screen);
        startQuiz();
        endWith("+");
        // The corner depends on the shape of the screen, so the tap is placed 10 units inside the
        // visible area instead of at a fixed point.
        const Rect seen = engine::visibleRect();
        driver().tap({seen.left() + 10, seen.top() - 10});
        settle();
        EXPECT_TRUE(driver().text(""));
    }
}

TEST_F(TrainerScreenTest, ACouponOrAPurchaseEndsTheReview) {
    scoreStore().addCoupon("LUCKY", 5'000);
    const std::int64_t before = balance();
    startQuiz();
    endWith("+");
    driver().tap({10, 1126});
    settle();
    ASSERT_TRUE(driver().text("LUCKY"));
    waitFor("advertisement_title");
    EXPECT_EQ(balance(), before + 5'000);

    startQuiz();
    endWith("+");
    // The event carries whether the payment succeeded: false leaves the review open, true ends it.
    announce(BuyManager::ON_PAYMENT_DONE, false);
    EXPECT_FALSE(showsAdvertisement());
    announce(BuyManager::ON_PAYMENT_DONE, true);
    EXPECT_TRUE(showsAdvertisement());
}

}  // namespace
}  // namespace tavicard
