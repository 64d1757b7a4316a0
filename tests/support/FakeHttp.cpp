/*
 * Stands in for the network by asking a script for each answer. Requests wait in a list until
 * `collect()` gets a response for them, and a copy of each stays in `started` for the tests to
 * inspect.
 */
#include "support/FakeHttp.h"

#include <utility>

#include "engine/io/HttpClient.h"

namespace support {

FakeHttp& FakeHttp::install() {
    auto transport = std::make_unique<FakeHttp>();
    FakeHttp& fake = *transport;
    engine::http().setTransport(std::move(transport));
    return fake;
}

engine::HttpResponse FakeHttp::reply(std::string body, int status) {
    return {true, status, std::move(body)};
}

void FakeHttp::answerAll(engine::HttpResponse response) {
    script = [response](const engine::HttpRequest&) { return response; };
}

void FakeHttp::holdAll() {
    script = [](const engine::HttpRequest&) { return std::nullopt; };
}

void FakeHttp::start(Job job) {
    started.push_back(job);
    running_.push_back(std::move(job));
}

std::vector<FakeHttp::Result> FakeHttp::collect(bool) {
    std::vector<Result> results;
    // The list is emptied first, so that held requests can be put back while the old one is being
    // walked.
    for (Job& job : std::exchange(running_, {})) {
        if (auto response = script(job.request)) {
            results.push_back({job.id, std::move(*response)});
        } else {
            running_.push_back(std::move(job));
        }
    }
    return results;
}

}  // namespace support
