#include "server/Listener.h"

#include <fmt/core.h>
#include <httplib.h>

#include "server/Protocol.h"

namespace server {
namespace {

using httplib::ContentReader;
using httplib::Request;
using httplib::Response;

// A sender that is cut off may never see the refusal, so an oversized body is heard out this far.
constexpr std::size_t kMaxDrainedBytes = 1024 * 1024;

std::unique_ptr<httplib::Server> makeServer(const ServerOptions& options) {
    if (!options.certificate) return std::make_unique<httplib::Server>();
    const auto& [chainFile, keyFile] = *options.certificate;
    auto https = std::make_unique<httplib::SSLServer>(chainFile.c_str(), keyFile.c_str());
    if (https->is_valid()) return https;
    throw std::runtime_error(
        fmt::format("cannot use the certificate {} with the key {}", chainFile, keyFile));
}

std::string urlOf(const ServerOptions& options, int port) {
    const bool ipv6 = options.host.find(':') != std::string::npos;
    return fmt::format("{}://{}:{}/", options.certificate ? "https" : "http",
                       ipv6 ? "[" + options.host + "]" : options.host, port);
}

// The library's own limit looks only at the announced length, not at chunked or compressed bodies.
std::string readBody(const Request& request, const ContentReader& reader) {
    std::string body;
    const auto append = [&](const char* bytes, std::size_t size) {
        return body.append(bytes, size).size() <= kMaxDrainedBytes;
    };
    const bool complete = !request.is_multipart_form_data() && reader(append);
    if (body.size() > kMaxBodyBytes) throw Refusal(Status::TooLarge, "the body is too large");
    if (!complete) throw Refusal(Status::BadRequest, "the body cannot be read");
    return body;
}

void reply(Response& response, Status status, const std::string& json) {
    response.status = static_cast<int>(status);
    response.set_content(json, "application/json; charset=utf-8");
}

httplib::Server::HandlerWithContentReader handlerOf(const Endpoint& endpoint,
                                                    const ErrorLog& logError) {
    return [=](const Request& request, Response& response, const ContentReader& reader) {
        try {
            reply(response, Status::Ok, endpoint(readBody(request, reader)));
        } catch (const Refusal& refusal) {
            reply(response, refusal.status, errorReply(refusal.what()));
        } catch (const std::exception& error) {
            if (logError) logError(error.what());
            reply(response, Status::ServerError, errorReply("the server has failed"));
        }
    };
}

}  // namespace

Listener::Listener(const ServerOptions& options, const EndpointsByPath& endpoints)
    : http_(makeServer(options)) {
    // A connection kept alive would tie up a worker and hold up the stop.
    http_->set_keep_alive_max_count(1);
    http_->set_tcp_nodelay(true);
    route(endpoints, options.logError);
    bind(options.host, options.port);
    url_ = urlOf(options, port_);
    start(options.workers);
}

Listener::~Listener() {
    http_->stop();
}

void Listener::route(const EndpointsByPath& endpoints, const ErrorLog& logError) {
    for (const auto& [path, endpoint] : endpoints) http_->Post(path, handlerOf(endpoint, logError));

    // Left to itself, the library would take in a body of any size before it finds no route.
    http_->set_pre_routing_handler([endpoints](const Request& request, Response& response) {
        using enum httplib::Server::HandlerResponse;
        if (request.method == "POST" && endpoints.contains(request.path)) return Unhandled;
        reply(response, Status::NotFound, errorReply("no such endpoint"));
        return Handled;
    });
}

void Listener::bind(const std::string& host, int port) {
    // The library's own options would let two servers share a port unnoticed.
    http_->set_socket_options([this](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        socket_ = socket;
    });
    port_ = port == 0 ? http_->bind_to_any_port(host) : port;
    const bool bound = port == 0 ? port_ > 0 : http_->bind_to_port(host, port);
    if (!bound) throw std::runtime_error(fmt::format("cannot listen on {} port {}", host, port));
    // The library queues only five callers, and a sixth would wait a second to try again.
    listen(socket_, SOMAXCONN);
}

void Listener::start(std::size_t workers) {
    // A stop is lost until the library is running, which it is when it asks for its workers.
    http_->new_task_queue = [this, workers] {
        started_.count_down();
        return std::make_unique<httplib::ThreadPool>(workers).release();
    };
    thread_ = std::jthread([this] { http_->listen_after_bind(); });
    started_.wait();
}

}  // namespace server
