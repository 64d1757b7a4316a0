/*
 * Runs the real server program as a child process and judges it by its output, its exit code and
 * its replies over HTTP. A test starts it in a temporary folder, reads the address from its first
 * line, sends requests there and then stops it with a signal. Runs that should end by themselves
 * are awaited with finish(), which gives the exit code and the output. Programs started in the
 * same test share the folder, and so the database in it.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "server/Requests.h"
#include "support/Process.h"
#include "support/SelfSignedCertificate.h"
#include "support/TempFolder.h"

namespace server {
namespace {

using namespace support;
using namespace testing;

/// A run of tavicard-server in `folder`.
class Program : public Process {
public:
    // The working directory makes names such as scores.db land in `folder`. The password variable
    // is removed first, so an empty `password` means that none is set, whatever the environment of
    // the tests holds. `arguments` is not quoted, which lets a case pass '' as an empty argument.
    Program(const TempFolder& folder, const std::string& arguments, const std::string& password)
        : Process("env -C '" + folder.path() + "' -u TAVICARD_SCORE_PASSWORD " +
                  (password.empty() ? "" : "TAVICARD_SCORE_PASSWORD='" + password + "'") +
                  " '" SERVER_PROGRAM "' " + arguments) {}

    /// Waits until it listens.
    std::string url() {
        // With port 0 the system picks a free port, so this line is the only way to learn the
        // address.
        const std::string line = readLine();
        EXPECT_THAT(line, StartsWith("Listening on "));
        return line.substr(line.rfind(' ') + 1);
    }
};

class ServerProgram : public Test {
protected:
    Program start(const std::string& arguments, const std::string& password = "open sesame") {
        return {folder, arguments, password};
    }

    TempFolder folder;
};

TEST_F(ServerProgram, ServesOnLoopbackUntilToldToStopAndKeepsItsScores) {
    Program first = start("--db scores.db --port 0");
    const std::string url = first.url();
    EXPECT_THAT(url, StartsWith("http://127.0.0.1:"));
    EXPECT_EQ(post(url, "score", scoreRequest()).status, 200);
    EXPECT_THAT(first.stopWith(SIGTERM), Pair(0, ""));

    // The new password applies to publishing at once, so the old one now gets 403, while reading
    // the board needs none and still shows the score of the first run.
    Program second = start("--db scores.db --port 0 --host 127.0.0.2", "another password");
    const std::string otherUrl = second.url();
    EXPECT_THAT(otherUrl, StartsWith("http://127.0.0.2:"));
    EXPECT_THAT(post(otherUrl, "leaderboard", kBoardRequest).body, HasSubstr("Ann"));
    EXPECT_EQ(post(otherUrl, "score", scoreRequest()).status, 403);
    EXPECT_THAT(second.stopWith(SIGINT), Pair(0, ""));
}

TEST_F(ServerProgram, AddsACouponWhileAServerRuns) {
    Program serving = start("--db scores.db --port 0");
    const std::string url = serving.url();
    // Adding a coupon needs no password. The leading zero does not make the amount octal, and it
    // is too large for 32 bits. The refused second attempt must leave this amount in place, as the
    // redemption shows.
    EXPECT_THAT(start("--db scores.db add-coupon GIFT 05000000000", "").finish(), Pair(0, _));
    EXPECT_THAT(start("--db scores.db add-coupon GIFT 1", "").finish(),
                Pair(1, HasSubstr("already")));
    EXPECT_EQ(post(url, "coupon", R"({"code":"GIFT"})").body, R"({"amount":5000000000})");
}

TEST_F(ServerProgram, SpeaksHttpsWithACertificate) {
    SelfSignedCertificate().save(folder / "cert.pem", folder / "key.pem");
    Program serving = start("--db scores.db --port 0 --cert cert.pem --key key.pem");
    const std::string url = serving.url();
    EXPECT_THAT(url, StartsWith("https://"));

    httplib::Client client = clientOf(url);
    // The certificate is signed by itself, so the client accepts it only when it is named as its
    // own authority.
    client.set_ca_cert_path(folder / "cert.pem");
    EXPECT_EQ(replyOf(client.Post("/api/v1/score", scoreRequest(), kJson)).status, 200);
}

TEST_F(ServerProgram, RefusesToServeWithoutAPassword) {
    EXPECT_THAT(start("--db scores.db --port 0", "").finish(),
                Pair(1, HasSubstr("TAVICARD_SCORE_PASSWORD")));
}

// start() supplies a password here, so the complaint is about the arguments alone. 65536 is one
// above the highest port, and the amount of twenty nines does not fit into 64 bits.
TEST_F(ServerProgram, SaysWhatIsWrongWithItsArguments) {
    const std::pair<const char*, const char*> cases[]{
        {"", "--db"},
        {"--db ''", "--db"},
        {"--db scores.db --port 65536", "--port"},
        {"--db scores.db --cert /dev/null", "--key"},
        {"--db scores.db --cert absent.pem --key absent.pem", "absent.pem"},
        {"--db absent/scores.db", "absent/scores.db"},
        {"--db scores.db add-coupon GIFT", "AMOUNT"},
        {"--db scores.db add-coupon '' 5", "code"},
        {"--db scores.db add-coupon GIFT 0", "amount"},
        {"--db scores.db add-coupon GIFT 5k", "amount"},
        {"--db scores.db add-coupon GIFT 99999999999999999999", "amount"},
    };
    for (const auto& [arguments, complaint] : cases) {
        EXPECT_THAT(start(arguments).finish(), Pair(Gt(0), HasSubstr(complaint))) << arguments;
    }
}

}  // namespace
}  // namespace server
