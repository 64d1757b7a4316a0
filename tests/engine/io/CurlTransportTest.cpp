/*
 * Runs the HTTP client over real curl against a loopback server and checks what counts as success,
 * what is refused and what ends a request. The fixture registers its paths and then starts the
 * server; ask sends one request and waits, so that a test gets the response as a return value. The
 * timeout tests set one limit short and the other to an hour, so only the short one can end the
 * request.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <openssl/x509.h>

#include "engine/io/CurlTransport.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/SelfSignedCertificate.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::LoopbackServer;
using testing::HasSubstr;
using Request = const httplib::Request&;
using Response = httplib::Response&;

std::unique_ptr<httplib::Server> selfSignedServer() {
    const support::SelfSignedCertificate own;
    return std::make_unique<httplib::SSLServer>(own.certificate(), own.key());
}

void sayHello(Request, Response response) {
    response.set_content("hello", "text/plain");
}

void redirect(Request request, Response response) {
    // 307 asks for the same method and body again, so following it after a POST would pass the
    // body on.
    response.set_redirect(request.get_param_value("to"), 307);
}

void sendZeros(Request request, Response response) {
    response.set_content(std::string(std::stoul(request.matches[1]), '\0'), "image/png");
}

void echo(Request request, Response response) {
    response.status = 201;
    response.set_content(request.get_header_value("X-Note") + request.body, "text/plain");
}

void trickle(Request, Response response) {
    // Sends a byte about every 10 ms without end, until a write fails because the client has gone.
    response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(10ms);
        return sink.write(".", 1);
    });
}

class CurlTransportTest : public support::EngineTest {
protected:
    CurlTransportTest() {
        server->Get("/hello", sayHello).Get("/go", redirect).Post("/go", redirect);
        server->Get("/zeros/(.*)", sendZeros).Post("/echo", echo).Get("/trickle", trickle);
        server->Get("/loop", [](Request, Response response) { response.set_redirect("/loop"); });
        server->Get("/cut",
                    [](Request, Response response) { LoopbackServer::cutOff(response, "x"); });
        server->Get("/stall", [this](Request, Response) {
            // A promise can be fulfilled only once, so a test may ask for /stall only once.
            stalled.set_value();
            server.stall();
        });
        server.start();
    }

    // Hanging up first spares the server its wait for a further request.
    ~CurlTransportTest() override { destroySingletons(); }

    static HttpResponse ask(HttpRequest request) {
        HttpResponse answer;
        http().send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        // Waits until the handler has run, which is why it may hold a reference to the local
        // answer.
        http().finish();
        return answer;
    }

    HttpResponse get(const std::string& path) { return ask({.url = server.url(path)}); }

    // Declared before the server so that it outlives the handler that sets it.
    std::promise<void> stalled;
    LoopbackServer server;
};

TEST_F(CurlTransportTest, CarriesHeadersBodyAndStatus) {
    const std::string body("a\0b", 3);
    const auto reply = ask({HttpRequest::Type::Post, server.url("/echo"), {"X-Note: hi"}, body});
    EXPECT_TRUE(reply.succeeded);
    EXPECT_EQ(reply.status, 201);
    EXPECT_EQ(reply.body, "hi" + body);

    const auto absent = get("/absent");
    // Success means that a reply came through, whatever its status.
    EXPECT_TRUE(absent.succeeded);
    EXPECT_EQ(absent.status, 404);
}

TEST_F(CurlTransportTest, PollDeliversOnTheCallingThread) {
    std::thread::id deliveredOn;
    http().send({.url = server.url("/hello")},
                [&](auto&) { deliveredOn = std::this_thread::get_id(); });
    for (; http().busy(); std::this_thread::sleep_for(1ms)) http().poll();
    // An id that was never set equals no running thread's, so this also proves the delivery.
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

TEST_F(CurlTransportTest, FollowsRedirectsOfAGetOnly) {
    EXPECT_EQ(get("/go?to=/hello").body, "hello");
    EXPECT_FALSE(get("/loop").succeeded);
    // The redirect itself comes back; had it been followed, /echo would have answered 201.
    EXPECT_EQ(ask({HttpRequest::Type::Post, server.url("/go?to=/echo"), {}, "secret"}).status, 307);
}

TEST_F(CurlTransportTest, SpeaksOnlyHttpAndHttps) {
    Files::write(folder / "private", "private");
    // The file exists, so a refusal cannot come from its absence; each address is tried directly
    // and as the target of a redirect.
    for (const std::string& url : {"file://" + (folder / "private"), server.url("/", "ftp")}) {
        EXPECT_EQ(ask({.url = url}).error, "Unsupported protocol") << url;
        EXPECT_EQ(get("/go?to=" + url).error, "Unsupported protocol") << url;
    }
    EXPECT_EQ(ask({.url = "api/v1/score"}).error, "Unsupported protocol");
    EXPECT_FALSE(ask({.url = ""}).succeeded);
}

TEST_F(CurlTransportTest, RefusesAnUntrustedCertificate) {
    LoopbackServer impostor(selfSignedServer());
    impostor->Get("/hello", sayHello);
    impostor.start();
    EXPECT_THAT(ask({.url = impostor.url("/hello", "https")}).error, HasSubstr("certificate"));
}

TEST_F(CurlTransportTest, ABodyOverTheCapOrCutOffFails) {
    EXPECT_EQ(get("/zeros/" + std::to_string(kMaxHttpBodyBytes)).body.size(), kMaxHttpBodyBytes);
    EXPECT_FALSE(get("/zeros/" + std::to_string(kMaxHttpBodyBytes + 1)).succeeded);
    EXPECT_FALSE(get("/cut").succeeded);
}

TEST_F(CurlTransportTest, ASilentOrTricklingServerRunsIntoTheReadTimeout) {
    http().setTimeouts({.connect = 1h, .read = 100ms});
    EXPECT_THAT(get("/stall").error, HasSubstr("Timeout"));
    // Bytes keep arriving every 10 ms, so the limit of 100 ms must cover the whole reply and not
    // the gap between bytes.
    EXPECT_THAT(get("/trickle").error, HasSubstr("Timeout"));
}

TEST_F(CurlTransportTest, AnUnansweredHandshakeRunsIntoTheConnectTimeout) {
    // Nothing serves this one, so the TLS handshake gets no answer.
    const LoopbackServer neverStarted;
    http().setTimeouts({.connect = 100ms, .read = 1h});
    EXPECT_THAT(ask({.url = neverStarted.url("/", "https")}).error, HasSubstr("Timeout"));
}

TEST_F(CurlTransportTest, TheEndOfALaunchAbandonsOpenRequests) {
    http().setTimeouts({1h, 1h});
    http().send({.url = server.url("/stall")}, [](auto&) { ADD_FAILURE() << "answered"; });
    // Makes sure that the server already holds the request open when the launch ends.
    stalled.get_future().wait();
    http().poll();
    relaunch();
}

TEST_F(CurlTransportTest, LoopbackBypassesTheProxyThatOtherHostsUse) {
    LoopbackServer proxy;
    proxy->Get(".*", [](Request, Response response) { response.body = "proxied"; });
    proxy.start();
    // Names another host, so the exemption of loopback cannot come from this variable.
    setenv("no_proxy", "elsewhere.invalid", 1);
    setenv("http_proxy", proxy.url("").c_str(), 1);
    EXPECT_EQ(get("/hello").body, "hello");
    // Names under .invalid do not resolve, so this answer can come only from the proxy.
    EXPECT_EQ(ask({.url = "http://scores.invalid/hello"}).body, "proxied");
    // Ends the client before the environment changes and before the local proxy goes away.
    destroySingletons();
    unsetenv("http_proxy");
}

}  // namespace
}  // namespace engine
