/*
 * Checks the order in which the HTTP client starts requests and delivers replies, with a scripted
 * network in place of a real one. The script answers a request or leaves it open, and replies
 * reach their handlers during poll or finish, not during send.
 */
#include <mutex>

#include <gmock/gmock.h>

#include "engine/io/HttpClient.h"
#include "support/EngineTest.h"
#include "support/FakeHttp.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::FakeHttp;
using testing::ElementsAre;

// A test holds this to keep slowStep waiting. It is global because a step abandoned at a relaunch
// may still be waiting for it when the test ends.
std::mutex stepGate;

void slowStep(HttpResponse& response) {
    const std::scoped_lock pass(stepGate);
    response.body += " stepped";
}

class HttpClientTest : public support::EngineTest {
protected:
    HttpClient::Handler note() {
        return [this](const HttpResponse& response) { answers.push_back(response.body); };
    }

    void echoAllBut(std::string held) {
        network.script = [held](const HttpRequest& request) {
            return request.url == held ? std::nullopt : std::optional(FakeHttp::reply(request.url));
        };
    }

    FakeHttp& network = FakeHttp::install();
    std::vector<std::string> answers;
};

TEST_F(HttpClientTest, QueuedRequestsWaitTheirTurnWhileImmediateOnesPass) {
    echoAllBut("first");
    http().send({.url = "first"}, note());
    http().send({.url = "second"}, note());
    http().sendImmediate({.url = "urgent"}, note());
    EXPECT_TRUE(answers.empty());

    // The first request is still held and the second queues behind it, so only the immediate one
    // can be answered.
    http().poll();
    http().poll();
    EXPECT_THAT(answers, ElementsAre("urgent"));
    EXPECT_TRUE(http().busy());

    echoAllBut("");
    http().finish();
    EXPECT_THAT(answers, ElementsAre("urgent", "first", "second"));
    EXPECT_FALSE(http().busy());
}

TEST_F(HttpClientTest, FinishAlsoWaitsForRequestsThatHandlersMake) {
    echoAllBut("");
    http().send({.url = "first"}, [&](auto&) { http().send({.url = "again"}, note()); });
    http().finish();
    EXPECT_THAT(answers, ElementsAre("again"));
    EXPECT_EQ(network.started.size(), 2u);
}

TEST_F(HttpClientTest, ASlowStepHoldsUpNeitherFramesNorOtherRepliesNorTheExit) {
    echoAllBut("");
    // Held by this thread, so poll can return only if the steps run on another one.
    std::unique_lock gate(stepGate);
    http().sendImmediate({.url = "first"}, note(), slowStep);
    http().sendImmediate({.url = "second"}, note(), slowStep);
    http().poll();
    http().send({.url = "plain"}, note());
    http().poll();
    EXPECT_THAT(answers, ElementsAre("plain"));
    EXPECT_TRUE(http().busy());

    gate.unlock();
    http().finish();
    // Replies with a step keep the order in which they were sent, though the plain one overtook
    // both.
    EXPECT_THAT(answers, ElementsAre("plain", "first stepped", "second stepped"));

    gate.lock();
    http().sendImmediate({.url = "abandoned"}, note(), slowStep);
    http().poll();
    // The gate is still shut, so a relaunch that waited for the step to end would hang.
    relaunch();
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(HttpClientTest, ARequestKeepsTheTimeoutsItWasMadeUnder) {
    const HttpTimeouts brief{1s, 2s};
    http().setTimeouts(brief);
    http().send({}, note());
    // This one queues behind the first, so it starts only after the timeouts have changed.
    http().send({}, note());
    http().setTimeouts({3s, 4s});
    http().finish();
    EXPECT_EQ(network.started.at(1).timeouts, brief);
}

}  // namespace
}  // namespace engine
