#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Singleton.h"
#include "engine/io/HttpTransport.h"

namespace engine {

/// Every request is answered once, from `poll` or `finish`, and so on the frame thread. Requests
/// that are still open when the launch ends are dropped unanswered.
class HttpClient : public Singleton<HttpClient> {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    /// In place of the network. Set it before the first request.
    void setTransport(std::unique_ptr<HttpTransport> transport);
    /// For every request made from now on.
    void setTimeouts(HttpTimeouts timeouts) { timeouts_ = timeouts; }

    /// Queued requests run one at a time, in order.
    void send(HttpRequest request, Handler handler);
    /// Starts at once, beside the queue.
    void sendImmediate(HttpRequest request, Handler handler);

    /// Delivers the replies that have arrived. Called once a frame.
    void poll();
    bool busy() const { return !open_.empty(); }
    /// Blocks until every request is answered, those that the handlers make included.
    void finish();

private:
    struct OpenRequest {
        std::string tag;
        Handler handler;
    };

    HttpTransport& transport();
    HttpTransport::Job makeJob(HttpRequest request, Handler handler);
    bool deliver(bool wait);
    void advanceQueuePast(int id);

    std::unique_ptr<HttpTransport> transport_;
    HttpTimeouts timeouts_;
    std::map<int, OpenRequest> open_;
    std::deque<HttpTransport::Job> queue_;  ///< The first is running.
    int lastId_ = 0;
};

inline HttpClient& http() {
    return HttpClient::getInstance();
}

}  // namespace engine
