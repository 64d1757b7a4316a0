/*
 * Hands requests to a transport and brings the results back to their handlers when `poll` or
 * `finish` calls `deliver`. Queued jobs start one by one, while immediate ones go straight to the
 * transport. A result with a step passes through `awaitingStep_` and a worker thread before it is
 * answered; `open_` holds each request until then.
 */
#include "engine/io/HttpClient.h"

#include <thread>

#include "engine/core/Log.h"
#include "engine/io/CurlTransport.h"

namespace engine {

void HttpClient::setTransport(std::unique_ptr<HttpTransport> transport) {
    transport_ = std::move(transport);
}

void HttpClient::send(HttpRequest request, Handler handler) {
    queue_.push_back(makeJob(std::move(request), std::move(handler), nullptr));
    // A size of 1 means that the queue was idle. The transport gets a copy, and the original stays
    // in front so that its id can be matched at the end.
    if (queue_.size() == 1) transport().start(queue_.front());
}

void HttpClient::sendImmediate(HttpRequest request, Handler handler, Step step) {
    transport().start(makeJob(std::move(request), std::move(handler), step));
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

HttpTransport::Job HttpClient::makeJob(HttpRequest request, Handler handler, Step step) {
    open_[++lastId_] = {request.tag, std::move(handler), step};
    return {lastId_, std::move(request), timeouts_};
}

bool HttpClient::deliver(bool wait) {
    // With no step running, none is waiting either, so every open request is with the transport
    // and blocking is right. Otherwise `deliverStepped` does the waiting.
    auto results = transport().collect(wait && !runningStep_.valid());
    for (auto& result : results) {
        if (open_.at(result.id).step)
            awaitingStep_.push_back(std::move(result));
        else
            answer(result);
    }
    const bool stepped = deliverStepped(wait);
    startNextStep();
    return stepped || !results.empty();
}

bool HttpClient::deliverStepped(bool wait) {
    if (!runningStep_.valid()) return false;
    if (!wait && runningStep_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    // `get` also empties the future, which lets `startNextStep` start another.
    answer(runningStep_.get());
    return true;
}

void HttpClient::startNextStep() {
    if (runningStep_.valid() || awaitingStep_.empty()) return;
    HttpTransport::Result& next = awaitingStep_.front();
    const Step step = open_.at(next.id).step;
    // The task owns all it uses and never touches the client, which the detached thread may
    // outlive.
    std::packaged_task<HttpTransport::Result()> task([step, result = std::move(next)]() mutable {
        step(result.response);
        return std::move(result);
    });
    awaitingStep_.pop_front();
    runningStep_ = task.get_future();
    // Not std::async, whose future would make the exit wait.
    std::thread(std::move(task)).detach();
}

void HttpClient::answer(const HttpTransport::Result& result) {
    const auto& [id, response] = result;
    // The request leaves `open_` and the queue moves on before the handler runs, so the handler
    // may send again.
    const OpenRequest request = std::move(open_.extract(id).mapped());
    advanceQueuePast(id);
    if (!response.succeeded) log("request [{}] failed: {}", request.tag, response.error);
    request.handler(response);
}

void HttpClient::advanceQueuePast(int id) {
    if (queue_.empty() || queue_.front().id != id) return;
    queue_.pop_front();
    if (!queue_.empty()) transport().start(queue_.front());
}

}  // namespace engine
