#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/HttpTransport.h"

namespace support {

/// A scripted network. Until it has a script, every request fails.
class FakeHttp : public engine::HttpTransport {
public:
    /// Answering nothing holds the request, which is then asked about again every frame.
    using Script = std::function<std::optional<engine::HttpResponse>(const engine::HttpRequest&)>;

    /// Takes the network's place for the rest of this launch.
    static FakeHttp& install();
    static engine::HttpResponse reply(std::string body, int status = 200);

    void answerAll(engine::HttpResponse response);
    void holdAll();

    void start(Job job) override;
    std::vector<Result> collect(bool wait) override;

    Script script = [](const engine::HttpRequest&) { return engine::HttpResponse{}; };
    std::vector<Job> started;  ///< Every request so far.

private:
    std::vector<Job> running_;
};

}  // namespace support
