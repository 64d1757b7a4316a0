#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/io/FolderLock.h"
#include "menus/AppDelegate.h"
#include "server/ScoreServer.h"

namespace tavicard {

struct LaunchOptions {
    std::string dataFolder;
    std::string assetFolder;
    /// Empty for the embedded score server.
    std::string serverUrl;
    std::function<std::unique_ptr<engine::View>()> openView;
};

/// One run of the game on a desktop, from its files to its first scene. The program and the test
/// driver both start it this way.
class Launch {
public:
    /// Throws `std::runtime_error` with one line for the player.
    explicit Launch(const LaunchOptions& options);

    AppDelegate& application() { return *application_; }
    /// Null when the game talks to another server.
    server::ScoreServer* embeddedServer() { return server_.get(); }

private:
    /// Ends the game, also when the launch fails half way.
    struct Ending {
        ~Ending();
    };

    engine::FolderLock lock_;
    std::unique_ptr<server::ScoreServer> server_;
    Ending ending_;
    AppDelegate* application_ = nullptr;
};

}  // namespace tavicard
