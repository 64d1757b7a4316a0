#pragma once

#include <functional>
#include <optional>
#include <string>

#include "server/ScoreStore.h"

namespace server {

/// Two PEM files.
struct Certificate {
    std::string chainFile;
    std::string keyFile;
};

using ErrorLog = std::function<void(const char* message)>;

struct ServerOptions {
    /// Created if absent. ":memory:" keeps nothing on disk.
    std::string databaseFile;
    /// What a game must know to publish a score. Must not be empty.
    std::string password;
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// With one the server speaks HTTPS, without it HTTP.
    std::optional<Certificate> certificate;
    /// How many requests are served at once.
    std::size_t workers = 2;
    /// Called on the server's threads.
    Clock clock = systemTime;
    /// Told, on the server's threads, why a request got status 500.
    ErrorLog logError;
};

}  // namespace server
