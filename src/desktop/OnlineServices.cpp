/*
 * Decides which score server the game talks to, and writes the address and password into the
 * shared `Endpoints`. A given address is used as it is; an empty one starts a server inside this
 * process. That server tries the scores file, then a fresh file if the old one is damaged, and
 * finally memory. Whatever the player should know is left in `trouble_`.
 */
#include "desktop/OnlineServices.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "platform/Endpoints.h"
#include "server/Password.h"

namespace tavicard {
namespace {

constexpr const char* kInMemory = ":memory:";

std::string environment(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable counts as empty, since a string must not be built from null.
    return value ? value : "";
}

std::string hostFrom(const char* variable) {
    // All trailing slashes go, so `host//` becomes `host`.
    std::string host = environment(variable);
    while (host.ends_with('/')) host.pop_back();
    return host;
}

// Logs a runtime error and answers false. Exceptions of other kinds pass through.
template <class Step>
bool succeeds(const Step& step) {
    try {
        step();
        return true;
    } catch (const std::runtime_error& error) {
        engine::log("score server: {}", error.what());
        return false;
    }
}

}  // namespace

OnlineServices::OnlineServices(const std::string& serverUrl, const std::string& scoresFile) {
    Endpoints& endpoints = Endpoints::getInstance();
    endpoints.blogHost = hostFrom(kBlogVariable);
    endpoints.pictureHost = hostFrom(kPictureVariable);
    serverUrl.empty() ? embedServer(scoresFile) : useServerAt(serverUrl);
}

// Boards can be read without the password.
void OnlineServices::useServerAt(const std::string& url) {
    Endpoints& endpoints = Endpoints::getInstance();
    endpoints.scoreServerUrl = url;
    endpoints.scorePassword = environment(server::kPasswordVariable);
    if (endpoints.scorePassword.empty()) trouble_ = host_texts::kNoPassword;
}

// If even the server in memory fails, the game goes on as it does when a network is down.
void OnlineServices::embedServer(const std::string& scoresFile) {
    if (succeeds([&] { startOnSoundFile(scoresFile); })) return;
    // This replaces the note about damaged boards if the fresh file could not be used either.
    trouble_ = host_texts::kScoresNotKept;
    succeeds([this] { start(kInMemory); });
}

void OnlineServices::startOnSoundFile(const std::string& scoresFile) {
    try {
        start(scoresFile);
    } catch (const server::DamagedDatabase& damage) {
        // This argument does more than fill the log line: it sets the damaged file aside, which
        // the second start relies on to begin with a new one.
        engine::log("{}: kept as {}", damage.what(), engine::setDatabaseAside(scoresFile));
        trouble_ = host_texts::kScoresDamaged;
        start(scoresFile);
    }
}

void OnlineServices::start(const std::string& scoresFile) {
    // Each start makes a new password, which the game gets through `Endpoints`, so nobody has to
    // supply one.
    const std::string password = server::randomPassword();
    server_ = std::make_unique<server::ScoreServer>(server::ServerOptions{
        .databaseFile = scoresFile, .password = password, .logError = engine::logLine});
    // The endpoints are written only after the server exists. If its constructor throws, they keep
    // their former values.
    Endpoints& endpoints = Endpoints::getInstance();
    endpoints.scoreServerUrl = server_->url();
    endpoints.scorePassword = password;
}

}  // namespace tavicard
