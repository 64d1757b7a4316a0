#pragma once

#include <csignal>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

namespace support {

/// A web server on a free loopback port. Add the routes, then `start` it.
class LoopbackServer {
public:
    explicit LoopbackServer(
        std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)), port_(server_->bind_to_any_port("127.0.0.1")) {
        std::signal(SIGPIPE, SIG_IGN);
        server_->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(3).release(); };
    }

    ~LoopbackServer() {
        ending_.set_value();
        server_->stop();
    }

    httplib::Server* operator->() { return server_.get(); }

    void start() {
        thread_ = std::jthread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
    }

    std::string url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

    /// For a route that never answers: blocks until the server is destroyed.
    void stall() const { ended_.wait(); }

    /// Promises a longer body than `start`, then hangs up.
    static void cutOff(httplib::Response& response, const std::string& start) {
        response.set_content_provider(start.size() + 100, "text/plain",
                                      [start](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(start.data(), start.size());
                                          return false;
                                      });
    }

private:
    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::promise<void> ending_;
    std::shared_future<void> ended_ = ending_.get_future();
    std::jthread thread_;
};

}  // namespace support
