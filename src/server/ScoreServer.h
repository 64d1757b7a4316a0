#pragma once

#include "server/Listener.h"
#include "server/ScoreStore.h"
#include "server/ServerOptions.h"

namespace server {

/// The leaderboards and coupons, served from construction to destruction:
///
///     POST api/v1/leaderboard   the best scores of a board
///     POST api/v1/score         publishes a score; needs the password
///     POST api/v1/coupon        pays a coupon
class ScoreServer {
public:
    /// Throws `std::runtime_error` when the password, database, certificate or port will not do.
    explicit ScoreServer(const ServerOptions& options);

    /// Ends in a slash, as in "http://127.0.0.1:8080/".
    const std::string& url() const { return listener_.url(); }
    int port() const { return listener_.port(); }

    /// The way to the data that needs no request.
    ScoreStore& store() { return store_; }

private:
    Listener::EndpointsByPath endpoints();
    std::string readBoard(const std::string& body);
    std::string publishScore(const std::string& body);
    std::string redeemCoupon(const std::string& body);

    std::string password_;
    ScoreStore store_;
    Listener listener_;  // Last, so that no request outlives what it uses.
};

}  // namespace server
