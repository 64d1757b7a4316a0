/*
 * Connects the web endpoints to the score store: a handler reads its request, calls the store and
 * writes the reply, and refusals are thrown for the listener to turn into error replies.
 */
#include "server/ScoreServer.h"

#include "server/Password.h"
#include "server/Protocol.h"

namespace server {
namespace {

std::string usablePassword(const std::string& password) {
    // A longer password could never be sent, as `readScoreRequest` refuses such a text.
    if (password.empty() || password.size() > kMaxTextBytes) {
        throw std::runtime_error("the password is empty or too long");
    }
    return password;
}

}  // namespace

ScoreServer::ScoreServer(const ServerOptions& options)
    : password_(usablePassword(options.password)),
      store_(options.databaseFile, options.clock),
      listener_(options, endpoints()) {}

Listener::EndpointsByPath ScoreServer::endpoints() {
    // The handlers keep a plain `this`, so the server must stay at its address while it listens.
    return {{"/api/v1/leaderboard", std::bind_front(&ScoreServer::readBoard, this)},
            {"/api/v1/score", std::bind_front(&ScoreServer::publishScore, this)},
            {"/api/v1/coupon", std::bind_front(&ScoreServer::redeemCoupon, this)}};
}

std::string ScoreServer::readBoard(const std::string& body) {
    return boardReply(store_.board(readBoardRequest(body)));
}

std::string ScoreServer::publishScore(const std::string& body) {
    // A malformed request is refused here, before the password is compared.
    const auto [submission, password] = readScoreRequest(body);
    if (!passwordMatches(password, password_)) throw Refusal(Status::Forbidden, "wrong password");
    store_.addScore(submission);
    return scoreReply();
}

std::string ScoreServer::redeemCoupon(const std::string& body) {
    const auto amount = store_.redeemCoupon(readCouponRequest(body));
    if (!amount) throw Refusal(Status::NotFound, "unknown or used coupon");
    return couponReply(*amount);
}

}  // namespace server
