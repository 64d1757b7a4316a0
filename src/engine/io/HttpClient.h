#pragma once

#include <deque>
#include <functional>
#include <future>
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
    /// Work on a reply that is too slow for a frame. Steps run on another thread, one at a time,
    /// and the end of the launch does not wait for one: it may use nothing but the reply and the
    /// log.
    using Step = void (*)(HttpResponse&);

    /// In place of the network. Set it before the first request.
    void setTransport(std::unique_ptr<HttpTransport> transport);
    /// For every request made from now on.
    void setTimeouts(HttpTimeouts timeouts) { timeouts_ = timeouts; }

    /// Queued requests run one at a time, in order.
    void send(HttpRequest request, Handler handler);
    /// Starts at once, beside the queue. The handler gets the reply as `step` has left it.
    void sendImmediate(HttpRequest request, Handler handler, Step step = nullptr);

    /// Delivers the replies that have arrived. Called once a frame.
    void poll();
    bool busy() const { return !open_.empty(); }
    /// Blocks until every request is answered, those that the handlers make included.
    void finish();

private:
    struct OpenRequest {
        std::string tag;
        Handler handler;
        Step step;
    };

    HttpTransport& transport();
    HttpTransport::Job makeJob(HttpRequest request, Handler handler, Step step);
    bool deliver(bool wait);
    bool deliverStepped(bool wait);
    void startNextStep();
    void answer(const HttpTransport::Result& result);
    void advanceQueuePast(int id);

    std::unique_ptr<HttpTransport> transport_;
    HttpTimeouts timeouts_;
    std::map<int, OpenRequest> open_;
    std::deque<HttpTransport::Job> queue_;  ///< The first is running.
    std::deque<HttpTransport::Result> awaitingStep_;
    std::future<HttpTransport::Result> runningStep_;
    int lastId_ = 0;
};

inline HttpClient& http() {
    return HttpClient::getInstance();
}

}  // namespace engine
