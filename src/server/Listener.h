#pragma once

#include <functional>
#include <latch>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "server/ServerOptions.h"

namespace httplib {
class Server;
}

namespace server {

/// Takes the body of a POST and answers the reply's, or throws a `Refusal`.
using Endpoint = std::function<std::string(const std::string& body)>;

/// Serves JSON endpoints over HTTP or HTTPS, on threads of its own, for as long as it lives.
class Listener {
public:
    using EndpointsByPath = std::map<std::string, Endpoint>;

    Listener(const ServerOptions& options, const EndpointsByPath& endpoints);
    /// Lets the requests under way finish.
    ~Listener();

    int port() const { return port_; }
    const std::string& url() const { return url_; }

private:
    void route(const EndpointsByPath& endpoints, const ErrorLog& logError);
    void bind(const std::string& host, int port);
    void start(std::size_t workers);

    std::unique_ptr<httplib::Server> http_;
    int socket_ = -1;
    int port_ = 0;
    std::string url_;
    std::latch started_{1};
    std::jthread thread_;
};

}  // namespace server
