/*
 * Tests what follows the end of a run: publishing a grade or balance, the requests this takes, and
 * the popups that lead on to the advertisement and home. Publishing first refreshes the board and
 * sends the score only if it earns a place there. A fake network scripts or holds back the
 * replies, and its log is reduced to a string of letters so that the number and order of requests
 * can be compared at once. Tests that loop start a new quiz for each pass.
 */
#include "modes/QuizTest.h"
#include "platform/Leaderboard.h"
#include "state/Session.h"
#include "support/FakeHttp.h"

namespace tavicard {
namespace {

using support::FakeHttp;
using testing::Contains;

class RunEndTest : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        startQuiz();
    }

    void publishGold() {
        // Goes straight to publishing without playing a run. A score of 4 is also what a faultless
        // run gets in the first test below.
        quiz->runEnd().publishGrade(RUNNING_COUNT_GAME_ID, kHard, 4, 75.5);
        settle();
    }

    /// Answers the requests in turn: "+" accepts one, "-" fails it.
    static FakeHttp& scriptNetwork(std::string answers) {
        FakeHttp& http = FakeHttp::install();
        // The lambda owns its copy of the answers and its own counter, which is why it must be
        // mutable. at() throws on a request beyond the end of the script instead of reading past
        // it.
        http.script = [answers, turn = 0U](const engine::HttpRequest&) mutable {
            return FakeHttp::reply("{}", answers.at(turn++) == '+' ? 200 : 500);
        };
        return http;
    }

    /// "R" for each refresh and "P" for each publish.
    static std::string requestsOf(const FakeHttp& http) {
        std::string kinds;
        for (const auto& job : http.started)
            kinds += job.request.url.ends_with("/score") ? 'P' : 'R';
        return kinds;
    }

    std::vector<server::Entry> today(int gameId, int scheme) {
        return scoreStore().board({gameId, scheme}).front();
    }
    // The unticked box is on the popup about the network, so its picture serves as the sign of
    // that popup.
    bool showsNetworkProblem() const { return shows("unselected"); }
};

TEST_F(RunEndTest, EachTrainerPublishesItsGradeAndTimeOnItsOwnBoardAndGoesHome) {
    using enum Training::Type;
    for (const auto& [type, gameId] :
         {std::pair{BasicStrategy, 16}, {RunningCount, 17}, {TrueCount, 18}}) {
        SCOPED_TRACE(gameId);
        // This entry has the same score but a time of 1 second, so it ranks above the player's 3
        // seconds. That is why the player is No. 2 in all three lists and is read with at(1)
        // below.
        scoreStore().addScore({{gameId, kHard}, {.name = "Quick", .score = 4, .finishTime = 1}});
        startQuiz(kHard, type);
        quiz->clock().start();
        wait(3);
        endWith("++++++++");
        // The first press leaves the review and the second leaves the result, which brings up the
        // places on the board.
        next();
        next();
        EXPECT_THAT(texts(), Contains(testing::ContainsRegex(
                                 "Your time: 00:0[23]...\nNo. 2 .*\nNo. 2 .*\nNo. 2 .*\n\n")));
        EXPECT_THAT(driver().takeSounds(), Contains("kids_congratulations.mp3"));
        const auto mine = today(gameId, kHard).at(1);
        EXPECT_EQ(mine.score, 4);
        EXPECT_NEAR(mine.finishTime, 3, 0.1);

        next();
        ASSERT_TRUE(showsAdvertisement());
        // The advertisement does not offer its button at once, so the test waits for it.
        waitFor("next_button");
        next();
        EXPECT_EQ(sceneName(), "MainScene");
    }
}

TEST_F(RunEndTest, ABalanceReplacesThePlayersLastOneUnlessItIsNothing) {
    // The order matters: 700 replaces 12,345 although it is lower, and 0 is not published and goes
    // straight to the advertisement. One entry of 700 is left at the end.
    for (const std::int64_t balance : {12'345, 700, 0}) {
        Session::getInstance().player.balance = balance;
        startQuiz();
        quiz->runEnd().publishBalance();
        settle();
        EXPECT_EQ(showsText("Your balance: $12,345\nNo. 1"), balance == 12'345);
        EXPECT_EQ(showsAdvertisement(), balance == 0);
    }
    ASSERT_EQ(today(TABLE_GAME_ID, 0).size(), 1U);
    EXPECT_EQ(today(TABLE_GAME_ID, 0).front().score, 700);
}

TEST_F(RunEndTest, AScoreWithoutAPlaceIsNotSent) {
    FakeHttp& http = FakeHttp::install();
    std::string rows = R"({"score": 4, "finish_time": 1})";
    // With the first row this makes twenty, all with score 4 and 1 second. The 75.5 seconds of
    // publishGold come after all of them, so only the refresh is sent.
    for (int i = 1; i < 20; ++i) rows += R"(, {"score": 4, "finish_time": 1})";
    http.answerAll(FakeHttp::reply(R"({"last_24_hours": [)" + rows + "]}"));

    publishGold();
    EXPECT_EQ(requestsOf(http), "R");
    EXPECT_TRUE(showsAdvertisement());
}

TEST_F(RunEndTest, EachRequestHasThreeTriesOfItsOwn) {
    // In "-+---" the refresh succeeds on its second try, and the publish still gets three tries of
    // its own, hence RRPPP. In "---" the refresh uses up its tries and no publish follows.
    const struct {
        const char* answers;
        const char* requests;
        bool published;
    } cases[] = {
        {"++", "RP", true},
        {"--+--+", "RRRPPP", true},
        {"---", "RRR", false},
        {"-+---", "RRPPP", false},
    };
    for (const auto& [answers, requests, published] : cases) {
        SCOPED_TRACE(answers);
        startQuiz();
        const FakeHttp& http = scriptNetwork(answers);
        publishGold();
        EXPECT_EQ(requestsOf(http), requests);
        EXPECT_EQ(shows("congratulations_title"), published);
        EXPECT_EQ(showsNetworkProblem(), !published);
        EXPECT_FALSE(spins());
    }
}

TEST_F(RunEndTest, AReplyThatIsNoBoardIsAFailedTry) {
    // Each body is valid JSON but not an object. It counts as a failed try, so the refresh is
    // repeated three times and nothing is published.
    for (const char* body : {"null", "[]", "5", R"("ok")", "true"}) {
        SCOPED_TRACE(body);
        startQuiz();
        FakeHttp& http = FakeHttp::install();
        http.answerAll(FakeHttp::reply(body));
        publishGold();
        EXPECT_EQ(requestsOf(http), "RRR");
        EXPECT_FALSE(shows("congratulations_title"));
        EXPECT_TRUE(showsNetworkProblem());
    }
}

TEST_F(RunEndTest, TheNetworksProblemIsToldUntilThePlayerSaysNotTo) {
    for (const bool ticks : {false, true}) {
        FakeHttp::install();
        publishGold();
        settle();
        ASSERT_TRUE(showsNetworkProblem());
        // The first pass closes the popup without ticking the box, so the second pass must show it
        // again. The second one ticks it, and after another launch the popup stays away, which
        // shows that the choice was stored.
        if (ticks) press("unselected");
        pressAndSettle("back_button");
        EXPECT_TRUE(showsAdvertisement());
        launchToMenu();
        startQuiz();
    }
    FakeHttp::install();
    publishGold();
    EXPECT_FALSE(showsNetworkProblem());
    EXPECT_TRUE(showsAdvertisement());
}

TEST_F(RunEndTest, WhileTheServerIsAskedTheSideMenuDoesNothing) {
    FakeHttp& http = FakeHttp::install();
    // The refresh stays unanswered, so the presses below all fall within the time of waiting.
    http.holdAll();
    endWith("++++++++");
    next();
    press("next_button");
    press("pull_button");
    driver().runFrames(1);
    press("restart_button");
    press("exit_button");
    driver().runFrames(1);

    EXPECT_EQ(quiz->restarts, 0);
    EXPECT_FALSE(shows("popup"));
    EXPECT_EQ(requestsOf(http), "R");
}

TEST_F(RunEndTest, AnAnswerThatComesAfterTheScreenHasGoneLeadsToNothing) {
    FakeHttp& http = FakeHttp::install();
    http.holdAll();
    quiz->runEnd().publishBalance();
    driver().open("StartScene");
    driver().runFrames(0.1);

    // Other tests accept "{}" as a board and go on to publish. If the reply still reached the run
    // that has gone, a P would follow the R.
    http.answerAll(FakeHttp::reply("{}"));
    settle();
    EXPECT_EQ(requestsOf(http), "R");
}

}  // namespace
}  // namespace tavicard
