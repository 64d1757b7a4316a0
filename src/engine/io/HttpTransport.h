#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Type { Get, Post };

    Type type = Type::Get;
    std::string url;
    std::vector<std::string> headers;  ///< Each as "Name: value".
    std::string body;
    std::string tag;  ///< Names the request in the log.
};

struct HttpResponse {
    bool succeeded = false;  ///< A whole reply arrived, whatever its status.
    int status = 0;
    std::string body;
    std::string error;  ///< Why it did not succeed.

    bool isOk() const { return succeeded && status == 200; }
};

struct HttpTimeouts {
    std::chrono::milliseconds connect = std::chrono::seconds(30);
    /// From the connection to the reply's last byte, so a trickle cannot hold a request for ever.
    std::chrono::milliseconds read = std::chrono::seconds(60);

    friend bool operator==(const HttpTimeouts&, const HttpTimeouts&) = default;
};

/// What carries requests to servers.
class HttpTransport {
public:
    struct Job {
        int id = 0;
        HttpRequest request;
        HttpTimeouts timeouts;
    };
    struct Result {
        int id = 0;
        HttpResponse response;
    };

    virtual ~HttpTransport() = default;

    virtual void start(Job job) = 0;
    /// The jobs that have ended since the last call. With `wait`, which is only given while a job
    /// is running, it blocks until there is one.
    virtual std::vector<Result> collect(bool wait) = 0;
};

}  // namespace engine
