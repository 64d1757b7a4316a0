/*
 * Tests the client of the score server: publishing scores, refreshing boards, redeeming coupons
 * and ranking a score. One fixture runs against a real ScoreServer with a database in memory, the
 * other against broken servers, faked replies or no network at all. Each helper starts one
 * request, and await() runs it and turns its event into a bool. ScoreManager is a singleton that
 * keeps the last answers, so many tests plant old answers first and then check whether they were
 * kept or replaced.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"
#include "platform/Endpoints.h"
#include "platform/ResultEvent.h"
#include "platform/ScoreManager.h"
#include "server/ScoreServer.h"
#include "support/EngineTest.h"
#include "support/FakeHttp.h"
#include "support/LoopbackServer.h"

namespace tavicard {
namespace {

using namespace std::chrono_literals;
using support::FakeHttp;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::int64_t kNow = 1'709'658'249;
constexpr const char* kPassword = "0123456789abcdef";
constexpr int kTrainer = RUNNING_COUNT_GAME_ID;

Score scoreOf(std::int64_t value, double seconds = 0) {
    Score score("Ann", value, 0, 3);
    score.finish_time = seconds;
    return score;
}

class ScoreManagerTest : public support::EngineTest {
protected:
    ScoreManagerTest() {
        // With the clock frozen, the time of a refresh can be compared exactly with kNow.
        engine::Clock::getInstance().freezeAt(kNow);
        endpoints.scorePassword = kPassword;
    }
    // A test's log sink captures a string local to that test, so it must not stay in place for the
    // next one.
    ~ScoreManagerTest() override { engine::setLogSink(nullptr); }

    /// The outcome of the one request that is open.
    static bool await(const char* event) {
        std::vector<bool> outcomes;
        // The listener has to be there before finish(), which raises the event. The caller must
        // have started exactly one request that ends in this event; without any, at(0) throws and
        // the test ends.
        const auto listener = engine::listen(
            event, [&](const engine::Event& heard) { outcomes.push_back(succeeded(heard)); });
        engine::http().finish();
        EXPECT_THAT(outcomes, SizeIs(1));
        return outcomes.at(0);
    }

    bool refresh(int gameId = kTrainer, int level = 0) {
        scores.refresh(gameId, level, "");
        return await(ScoreManager::ON_SCORES_UPDATED);
    }

    bool publish(const Score& score = scoreOf(4), int gameId = kTrainer, bool overwrite = false) {
        scores.publishScore(gameId, 0, score, "signature", overwrite);
        return await(ScoreManager::ON_SCORE_PUBLISHED);
    }

    bool redeem(std::string_view code = "GIFT") {
        scores.redeemCoupon(code);
        return await(ScoreManager::ON_COUPON_REDEEMED);
    }

    void holdEarlierAnswers() {
        // One row in each list, time 5 and amount 77 differ from what the replies in these tests
        // lead to, so any change to them shows.
        scores.scoreLists.fill({scoreOf(1)});
        scores.lastRefreshTime = 5;
        scores.couponAmount = 77;
    }

    void expectAllFailAndChangeNothing() {
        holdEarlierAnswers();
        // Each of the three requests must report its failure by its own event, and afterwards all
        // the planted answers must still be there.
        EXPECT_FALSE(publish());
        EXPECT_FALSE(redeem());
        EXPECT_FALSE(refresh());
        EXPECT_THAT(scores.scoreLists, testing::Each(SizeIs(1)));
        EXPECT_EQ(scores.lastRefreshTime, 5);
        EXPECT_EQ(scores.couponAmount, 77);
    }

    ScoreManager& scores = ScoreManager::getInstance();
    Endpoints& endpoints = Endpoints::getInstance();
};

class ScoreManagerOnServerTest : public ScoreManagerTest {
protected:
    ScoreManagerOnServerTest() { endpoints.scoreServerUrl = server.url(); }

    // Declared before the server, whose clock reads it, so that it is destroyed after the server.
    // It is atomic because a test moves the time on while the server is running.
    std::atomic<double> serverTime = kNow;
    server::ScoreServer server{{.databaseFile = ":memory:", .password = kPassword, .clock = [this] {
                                    return serverTime.load();
                                }}};
};

TEST_F(ScoreManagerOnServerTest, APublishedScoreComesBackWholeOnItsOwnBoard) {
    // The name has quotes, a backslash and characters beyond ASCII, which must survive JSON and
    // the database. The score is far too large for 32 bits.
    Score sent("\"牌\" \\ 🂡", 4'000'000'000'000'000'000, 0, 69, Player::AvatarMode{1},
               "https://p/1");
    sent.finish_time = 61.37;
    ASSERT_TRUE(publish(sent));
    // Two days later the first score has left the list of the last 24 hours but is still in those
    // of 7 and 30 days, hence the sizes 1, 2 and 2.
    serverTime += 2 * 86'400;
    ASSERT_TRUE(publish(scoreOf(2)));

    ASSERT_TRUE(refresh());
    ASSERT_THAT(scores.scoreLists, ElementsAre(SizeIs(1), SizeIs(2), SizeIs(2)));
    EXPECT_THAT(scores.scoreLists[1][0], FieldsAre(sent.name, sent.score, 61.37, kNow, 69,
                                                   sent.avatar_mode, sent.picture_url, sent.hash));
    // On the daily list only the 2 is present, so a 3 comes first. The other two lists also hold
    // the huge score, which puts it second.
    EXPECT_THAT(scores.computeUserRank(kTrainer, scoreOf(3)), ElementsAre(1, 2, 2));

    // Another level is another board, and its empty answer replaces the rows fetched before.
    ASSERT_TRUE(refresh(kTrainer, 1));
    EXPECT_THAT(scores.scoreLists, testing::Each(IsEmpty()));
}

TEST_F(ScoreManagerOnServerTest, ABalanceOverwritesTheEarlierOneInListsOfItsOwn) {
    ASSERT_TRUE(publish(scoreOf(900), TABLE_GAME_ID, true));
    ASSERT_TRUE(publish(scoreOf(500), TABLE_GAME_ID, true));
    ASSERT_TRUE(refresh(TABLE_GAME_ID));
    // The later 500 replaces the 900 although it is lower. It arrives in balanceLists, and
    // scoreLists stays empty.
    EXPECT_THAT(scores.balanceLists[0], ElementsAre(testing::Field(&Score::score, 500)));
    EXPECT_THAT(scores.scoreLists[0], IsEmpty());
}

TEST_F(ScoreManagerOnServerTest, AWrongPasswordIsRefusedAndNoPasswordIsLogged) {
    std::string logged;
    engine::setLogSink([&](std::string_view line) { logged += line; });
    // The wrong password still contains the right one, so the search of the log below would find
    // either.
    endpoints.scorePassword += "?";
    EXPECT_FALSE(publish());
    // Reading the board still works with the wrong password, and shows that the refused score was
    // not stored.
    ASSERT_TRUE(refresh());
    EXPECT_THAT(scores.scoreLists[0], IsEmpty());
    endpoints.scoreServerUrl.clear();
    EXPECT_FALSE(publish());
    EXPECT_THAT(logged, AllOf(HasSubstr("failed"), Not(HasSubstr(kPassword))));
}

TEST_F(ScoreManagerOnServerTest, ACouponPaysOnce) {
    server.store().addCoupon("GIFT", 5'000'000'000);
    EXPECT_FALSE(redeem("GUESS"));
    EXPECT_TRUE(redeem());
    EXPECT_FALSE(redeem());
    // The refused second try leaves the amount of the first one standing.
    EXPECT_EQ(scores.couponAmount, 5'000'000'000);
}

TEST_F(ScoreManagerTest, ACutOffReplyOrNoServerAtAllChangesNothing) {
    // This first round runs before the test has set up any server.
    expectAllFailAndChangeNothing();

    support::LoopbackServer broken;
    broken->Post(".*",
                 [](auto&, auto& response) { support::LoopbackServer::cutOff(response, "{}"); });
    broken.start();
    endpoints.scoreServerUrl = broken.url("/");
    expectAllFailAndChangeNothing();
}

TEST_F(ScoreManagerTest, ASlowServerTimesOutAndChangesNothing) {
    support::LoopbackServer slow;
    slow->Post(".*", [&](auto&, auto&) { slow.stall(); });
    slow.start();
    endpoints.scoreServerUrl = slow.url("/");
    // A read timeout of 50 ms keeps the wait for the stalled server short in each of the three
    // requests.
    engine::http().setTimeouts({.read = 50ms});
    expectAllFailAndChangeNothing();
}

TEST_F(ScoreManagerTest, AnErrorStatusChangesNothingWhateverItsBody) {
    FakeHttp& network = FakeHttp::install();
    // 199 and 300 lie just outside the range of success. The body would be a valid coupon answer,
    // so the status alone must decide.
    for (const int status : {199, 300, 404, 500}) {
        SCOPED_TRACE(status);
        network.answerAll(FakeHttp::reply(R"({"amount":1})", status));
        expectAllFailAndChangeNothing();
    }
    // An empty object with status 201 is enough for a refresh, but not for publishing or
    // redeeming. With the default status a coupon does accept this body, as the next test shows.
    network.answerAll(FakeHttp::reply("{}", 201));
    EXPECT_TRUE(refresh());
    EXPECT_FALSE(publish());
    EXPECT_FALSE(redeem());
}

TEST_F(ScoreManagerTest, ABodyThatIsNoObjectFailsAndOneOfTheWrongShapeIsEmpty) {
    // A refresh needs an object, while a coupon is content with any valid JSON. The 500'000 open
    // brackets must fail like other bad text and not exhaust the stack. The last body has the
    // right names with values of the wrong types, which count as absent.
    const struct {
        std::string body;
        bool isJson, isObject;
    } bodies[] = {
        {"", false, false},
        {"<html>", false, false},
        {R"({"amount":1,"last_24_hours":[{})", false, false},
        {std::string(500'000, '['), false, false},
        {"{}", true, true},
        {"[1]", true, false},
        {"[]", true, false},
        {"null", true, false},
        {"5", true, false},
        {R"("ok")", true, false},
        {"true", true, false},
        {R"({"amount":"1","last_24_hours":{"score":1},"last_7_days":3})", true, true},
    };
    FakeHttp& network = FakeHttp::install();
    for (const auto& [body, isJson, isObject] : bodies) {
        SCOPED_TRACE(body.substr(0, 60));
        holdEarlierAnswers();
        network.answerAll(FakeHttp::reply(body));
        EXPECT_EQ(refresh(), isObject);
        // Unlike a failed request, a reply that arrived empties the lists and sets the refresh
        // time, even if its body was unusable and refresh() is false.
        EXPECT_THAT(scores.scoreLists, testing::Each(IsEmpty()));
        EXPECT_EQ(scores.lastRefreshTime, kNow);
        EXPECT_EQ(redeem(), isJson);
        // Valid JSON without a numeric amount sets 0, whereas text that can't be parsed keeps the
        // 77.
        EXPECT_EQ(scores.couponAmount, isJson ? 0 : 77);
    }
}

TEST_F(ScoreManagerTest, ARowOfTheWrongShapeTakesTheDefaults) {
    // Both elements become rows: the 7, which is no object, and the object whose fields all have
    // wrong types. The index 1e30 fits no int and so becomes 0 as well.
    ASSERT_TRUE(scores.parseScores(kTrainer, R"({"last_30_days":[7, {"name":1, "score":"2",
        "avatar_index":1e30, "avatar_mode":[], "picture_url":null, "published_at":"today",
        "finish_time":true}]})"));
    const auto blank = FieldsAre("", 0, 0, 0, 0, Player::AvatarMode::BuiltIn, "", testing::_);
    EXPECT_THAT(scores.scoreLists[2], ElementsAre(blank, blank));
}

TEST_F(ScoreManagerTest, TheRecordsAndTheTrainersShareOneSetOfLists) {
    scores.parseScores(kTrainer, R"({"last_24_hours":[{}]})");
    // The two rows for game 19 must turn up neither in the shared lists, which keep their one row,
    // nor in those of 19.
    scores.parseScores(19, R"({"last_24_hours":[{},{}]})");
    for (const int gameId : {14, 16, 17, 18}) EXPECT_THAT(scores.listsOf(gameId)[0], SizeIs(1));
    for (const int gameId : {13, 15, 19}) EXPECT_THAT(scores.listsOf(gameId)[0], IsEmpty());
}

TEST_F(ScoreManagerTest, SendsCompactJsonWithTheEncipheredScore) {
    const FakeHttp& network = FakeHttp::install();
    endpoints.scoreServerUrl = "https://scores.example/";
    Score tampered = scoreOf(4, 12.5);
    // The public field is changed after construction, yet the body below must carry the 4 that the
    // constructor was given.
    tampered.score = 999;
    scores.refresh(16, 2, "me");
    scores.publishScore(16, 2, tampered, "me", true);
    scores.redeemCoupon(" a\"b ");
    engine::http().finish();

    // Describes one expected request. Bodies are compared as text, so the order of the keys and
    // the absence of spaces matter too.
    const auto posts = [](const std::string& path, const std::string& body) {
        return FieldsAre(
            testing::_,
            FieldsAre(engine::HttpRequest::Type::Post, "https://scores.example/" + path,
                      ElementsAre("Content-Type: application/json; charset=utf-8"), body,
                      testing::_),
            engine::HttpTimeouts{5s, 5s});
    };
    const std::string key = R"("game_id":16,"table_scheme_id":2,"player_signature":"me")";
    const std::string entry = R"("score":4,"avatar_index":3,"avatar_mode":0,"picture_url":"",)"
                              R"("name":"Ann","password":"0123456789abcdef",)";
    const std::string rest = R"(,"finish_time":12.5,"overwrite":true)";
    EXPECT_THAT(network.started, ElementsAre(posts("api/v1/leaderboard", "{" + key + "}"),
                                             posts("api/v1/score", "{" + entry + key + rest + "}"),
                                             posts("api/v1/coupon", R"({"code":" a\"b "})")));
}

TEST_F(ScoreManagerTest, RanksByScoreAndThenByWholeSeconds) {
    // Equal scores are compared by whole seconds: 30.9 counts as 30, ties with 30 and takes the
    // place ahead of it, while 30.2 against 29.5 is 30 against 29 and comes second. A list has 20
    // places, so 19 better scores give rank 20 and 20 better ones give 0, meaning no rank.
    const struct {
        const char* name;
        std::vector<Score> list;
        Score score;
        int rank;
    } cases[] = {
        {"empty list", {}, scoreOf(0), 1},
        {"higher score", {scoreOf(5), scoreOf(3, 1)}, scoreOf(4, 99), 2},
        {"same second", {scoreOf(4, 30)}, scoreOf(4, 30.9), 1},
        {"slower", {scoreOf(4, 29.5)}, scoreOf(4, 30.2), 2},
        {"last free place", std::vector(19, scoreOf(5)), scoreOf(4), 20},
        {"below a full list", std::vector(20, scoreOf(5)), scoreOf(4), 0},
        {"above a full list", std::vector(20, scoreOf(5)), scoreOf(6), 1},
    };
    // Ranks are given only for a recent refresh; without this line they would all be 0.
    scores.lastRefreshTime = kNow;
    for (const auto& [name, list, score, rank] : cases) {
        // Only the middle list is filled. The empty ones on either side must give rank 1 each
        // time.
        scores.balanceLists[1] = list;
        EXPECT_THAT(scores.computeUserRank(TABLE_GAME_ID, score), ElementsAre(1, rank, 1)) << name;
    }
}

TEST_F(ScoreManagerTest, ABoardADayOldGivesNoRanks) {
    // At an age of exactly 86'400 seconds the lists no longer count. One second less and the score
    // ranks first in each of them, as they are empty.
    for (const auto& [refreshed, rank] :
         {std::pair{0.0, 0}, {kNow - 86'400, 0}, {kNow - 86'399, 1}}) {
        scores.lastRefreshTime = refreshed;
        EXPECT_THAT(scores.computeUserRank(kTrainer, scoreOf(4)), testing::Each(rank));
    }
}

}  // namespace
}  // namespace tavicard
