/*
 * Runs the score server inside the test process and talks to it over HTTP, checking exact statuses
 * and bodies. The fixture gives each test a fresh server with an empty database in memory and a
 * clock that the test moves through `now`. Most tests post through publish(), board() and
 * redeem(), and read the board after refused requests to show that nothing was stored. The tests
 * outside the fixture start servers of their own, to check stopping and error reports.
 */
#include <future>

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "server/Password.h"
#include "server/Protocol.h"
#include "server/Requests.h"
#include "server/ScoreServer.h"
#include "support/TempFolder.h"

namespace server {
namespace {

using namespace support;
using namespace testing;

constexpr const char* kEmptyBoard = R"({"last_24_hours":[],"last_7_days":[],"last_30_days":[]})";

// The result is JSON text, so the quotes add two bytes that do not belong to the value: a size of
// 3 gives five bytes.
std::string textOf(std::size_t size) {
    return '"' + std::string(size, 'x') + '"';
}

class ScoreServerTest : public Test {
protected:
    int publish(const std::string& body) { return post(running.url(), "score", body).status; }
    std::string board() { return post(running.url(), "leaderboard", kBoardRequest).body; }
    httplib::Response redeem(const std::string& code) {
        return post(running.url(), "coupon", R"({"code":")" + code + R"("})");
    }

    // It is atomic because the test changes it while the server's threads read it. It must stay
    // above `running`, whose clock uses it: members are built in order and destroyed in reverse,
    // so it outlives the server.
    std::atomic<double> now = 1'700'000'000.5;
    ScoreServer running{
        {.databaseFile = ":memory:", .password = "open sesame", .workers = 4, .clock = [this] {
             return now.load();
         }}};
};

TEST_F(ScoreServerTest, ShowsAPublishedScoreWithoutItsSignature) {
    EXPECT_EQ(board(), kEmptyBoard);
    EXPECT_EQ(publish(scoreRequest()), 200);

    // Two days take the score out of the first list but not out of the other two. Comparing the
    // whole body also shows that no signature is sent, and that the time of publishing drops the
    // half second of the clock.
    now += 2 * 86'400;
    const std::string list =
        R"([{"name":"Ann","score":4000000000000000001,"avatar_index":7,"avatar_mode":1,)"
        R"("picture_url":"https://example.com/ann.gif","published_at":"2023-11-14 22:13:20",)"
        R"("finish_time":30.25}])";
    EXPECT_EQ(board(),
              R"({"last_24_hours":[],"last_7_days":)" + list + R"(,"last_30_days":)" + list + "}");
}

TEST_F(ScoreServerTest, OverwritesWhenAskedAndTakesTextsAsTheyStand) {
    const std::string name = R"("小明 🂡 \"'); DROP TABLE scores;--")";
    EXPECT_EQ(publish(scoreRequest()), 200);
    // If the signature were taken as part of an SQL condition it would match every player, and
    // this overwrite would remove Ann. The name must come back with the same JSON escape for its
    // quote.
    EXPECT_EQ(publish(scoreRequest({{"name", name},
                                    {"player_signature", R"("' OR ''='")"},
                                    {"finish_time", "0"},
                                    {"overwrite", "true"}})),
              200);
    EXPECT_THAT(board(), AllOf(HasSubstr(name), HasSubstr("Ann")));

    EXPECT_EQ(publish(scoreRequest({{"name", R"("Anna")"}, {"overwrite", "true"}})), 200);
    // The quotes belong to the pattern, because the bare name is also the beginning of the new
    // one.
    EXPECT_THAT(board(), AllOf(HasSubstr("Anna"), Not(HasSubstr(R"("Ann")"))));
}

TEST_F(ScoreServerTest, RefusesBadScoresAndStoresNothing) {
    // A well-formed but wrong password gets 403, anything malformed 400. Some values sit just past
    // a limit: 9223372036854775808 is 2^63, and 4294967312 is 2^32 + 16, which would pass for game
    // 16 if cut to 32 bits. 9e308 is beyond a double. In the long fraction, the 20 decimals bring
    // the exponent to -2147483659, below the 32-bit range. An empty value leaves the member out.
    const struct {
        const char* member;
        std::string value;
        int status;
    } cases[]{
        {"password", R"("open sesamE")", 403},
        {"password", R"("open")", 403},
        {"password", R"("open sesame!")", 403},
        {"password", R"("")", 403},
        {"password", R"("open sesame\u0000")", 400},
        {"password", "", 400},
        {"score", R"("4")", 400},
        {"score", "4.5", 400},
        {"score", "9223372036854775808", 400},
        {"game_id", "4294967312", 400},
        {"table_scheme_id", "", 400},
        {"overwrite", "1", 400},
        {"finish_time", "-1", 400},
        {"finish_time", "9e308", 400},
        {"finish_time", "0.00000000000000000001e-2147483639", 400},
        {"finish_time", "null", 400},
        {"name", "7", 400},
        {"name", "\"\xE5\xB0\"", 400},
        {"name", R"("\udc00")", 400},
        {"name", textOf(kMaxTextBytes + 1), 400},
        {"picture_url", textOf(kMaxUrlBytes + 1), 400},
        {"padding", textOf(kMaxBodyBytes), 413},
    };
    for (const auto& [member, value, status] : cases) {
        EXPECT_EQ(publish(scoreRequest({{member, value}})), status)
            << member << ": " << value.substr(0, 30);
    }
    EXPECT_EQ(board(), kEmptyBoard);
}

TEST_F(ScoreServerTest, EveryEndpointRefusesWhatIsNotItsRequest) {
    // The bodies range from no JSON at all to valid JSON without the needed members. The 16,000
    // open brackets must be refused without exhausting the stack of a parser that recurses.
    const std::string bodies[]{"", "hello", "[]", "{}", R"({"code":)", std::string(16'000, '[')};
    for (const char* endpoint : {"leaderboard", "score", "coupon"}) {
        for (const std::string& body : bodies) {
            EXPECT_EQ(post(running.url(), endpoint, body).status, 400)
                << endpoint << ": " << body.substr(0, 30);
        }
    }
}

TEST_F(ScoreServerTest, TheSizeLimitHoldsForChunkedAndCompressedBodies) {
    // A body sent in chunks announces no length, so the limit has to be applied while it arrives.
    // A long run of one letter compresses to very little, so the limit has to count the unpacked
    // bytes.
    const std::string body = scoreRequest({{"padding", textOf(200'000)}});
    const auto inChunks = [&](std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size());
        sink.done();
        return true;
    };
    httplib::Client client = clientOf(running.url());
    EXPECT_EQ(replyOf(client.Post("/api/v1/score", inChunks, kJson)).status, 413);
    client.set_compress(true);
    EXPECT_EQ(replyOf(client.Post("/api/v1/score", body, kJson)).status, 413);
    EXPECT_EQ(board(), kEmptyBoard);
}

TEST_F(ScoreServerTest, HasNoOtherEndpoints) {
    EXPECT_EQ(replyOf(clientOf(running.url()).Get("/api/v1/leaderboard")).status, 404);
    EXPECT_EQ(post(running.url(), "scores", "").status, 404);
}

TEST_F(ScoreServerTest, ACouponPaysOnceHoweverManyAskAtOnce) {
    running.store().addCoupon("GIFT", 5'000'000'000);
    EXPECT_EQ(redeem("gift").status, 404);
    EXPECT_EQ(redeem("' OR ''='").status, 404);

    // Twelve threads compete for four workers. std::launch::async gives each request a thread of
    // its own, as deferred ones would run one after another in get().
    std::vector<std::future<httplib::Response>> attempts(12);
    for (auto& attempt : attempts) {
        attempt = std::async(std::launch::async, [this] { return redeem("GIFT"); });
    }
    std::vector<std::string> payments;
    for (auto& attempt : attempts) {
        const httplib::Response reply = attempt.get();
        // Any reply but 404 is collected, so a server error would also show up as an extra entry.
        if (reply.status != 404) payments.push_back(reply.body);
    }
    EXPECT_THAT(payments, ElementsAre(R"({"amount":5000000000})"));
}

TEST_F(ScoreServerTest, DoesNotStartOnBadOptions) {
    const TempFolder folder;
    const std::string junk = folder / "junk";
    engine::Files::write(junk, std::string(4096, 'x'));
    // Each case has one thing wrong. The port in the fourth is held by the fixture's own server,
    // and SQLite creates a missing file but not the missing folder of the second.
    const std::pair<ServerOptions, const char*> cases[]{
        {{":memory:", ""}, "password"},
        {{folder / "absent/scores.db", "secret"}, "cannot open the database"},
        {{junk, "secret"}, "not a database"},
        {{":memory:", "secret", "127.0.0.1", running.port()}, "cannot listen"},
        {{":memory:", "secret", "127.0.0.1", 0, Certificate{junk, junk}}, "certificate"},
    };
    for (const auto& [options, reason] : cases) {
        EXPECT_THAT([&options = options] { ScoreServer{options}; },
                    ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

TEST(ScoreServerLife, StopsEvenRightAfterItsStart) {
    for (int i = 0; i < 50; ++i) {
        // The temporary server is destroyed at the end of this statement, so it is told to stop
        // while it may still be starting. Repeating this gives an unlucky timing a chance to show.
        const std::string url = ScoreServer({":memory:", "secret"}).url();
        ASSERT_THAT(url, MatchesRegex(R"(http://127\.0\.0\.1:[0-9]+/)"));
    }
}

TEST(ScoreServerLife, ReportsAFailingDatabaseToItsOwnerOnly) {
    const TempFolder folder;
    std::promise<std::string> logged;
    // The database is a file because a second connection has to reach it to drop the table; one in
    // memory belongs to its connection. `logged` is declared first so that it outlives the server
    // that writes to it.
    ScoreServer running({.databaseFile = folder / "scores.db",
                         .password = "open sesame",
                         .logError = [&](const char* message) { logged.set_value(message); }});
    Database(folder / "scores.db").runScript("DROP TABLE scores");

    const httplib::Response reply = post(running.url(), "score", scoreRequest());
    // This has to be an ASSERT: without an error nothing might be logged, and get() below would
    // wait forever.
    ASSERT_EQ(reply.status, 500);
    EXPECT_THAT(reply.body, Not(HasSubstr("no such table")));
    EXPECT_THAT(logged.get_future().get(), HasSubstr("no such table"));
}

TEST(Password, RandomOnesDiffer) {
    EXPECT_THAT(randomPassword(), AllOf(MatchesRegex("[A-Za-z0-9]{16}"), Ne(randomPassword())));
}

}  // namespace
}  // namespace server
