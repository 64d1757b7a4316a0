#include "engine/io/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/io/CurlTransport.h"

namespace engine {

void HttpClient::setTransport(std::unique_ptr<HttpTransport> transport) {
    transport_ = std::move(transport);
}

void HttpClient::send(HttpRequest request, Handler handler) {
    queue_.push_back(makeJob(std::move(request), std::move(handler)));
    if (queue_.size() == 1) transport().start(queue_.front());
}

void HttpClient::sendImmediate(HttpRequest request, Handler handler) {
    transport().start(makeJob(std::move(request), std::move(handler)));
}

void HttpClient::poll() {
    if (busy()) deliver(false);
}

void HttpClient::finish() {
    while (busy() && deliver(true)) continue;
}

HttpTransport& HttpClient::transport() {
    if (!transport_) transport_ = makeCurlTransport();
    return *transport_;
}

HttpTransport::Job HttpClient::makeJob(HttpRequest request, Handler handler) {
    open_[++lastId_] = {request.tag, std::move(handler)};
    return {lastId_, std::move(request), timeouts_};
}

bool HttpClient::deliver(bool wait) {
    const auto results = transport().collect(wait);
    for (const auto& [id, response] : results) {
        const OpenRequest request = std::move(open_.extract(id).mapped());
        advanceQueuePast(id);
        if (!response.succeeded) log("request [{}] failed: {}", request.tag, response.error);
        request.handler(response);
    }
    return !results.empty();
}

void HttpClient::advanceQueuePast(int id) {
    if (queue_.empty() || queue_.front().id != id) return;
    queue_.pop_front();
    if (!queue_.empty()) transport().start(queue_.front());
}

}  // namespace engine
