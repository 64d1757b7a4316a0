#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "desktop/DesktopHost.h"
#include "desktop/OnlineServices.h"
#include "engine/io/FolderLock.h"
#include "menus/AppDelegate.h"

namespace tavicard {

struct LaunchOptions {
    std::string dataFolder;
    std::string assetFolder;
    /// Empty for the embedded score server.
    std::string serverUrl;
    std::function<std::unique_ptr<engine::View>()> openView;
    Browser browser;
};

/// One run of the game on a desktop, from its files to its first scene. The program and the test
/// driver both start it this way.
class Launch {
public:
    /// Throws `std::runtime_error` with one line for the player.
    explicit Launch(const LaunchOptions& options);

    AppDelegate& application() { return *application_; }
    /// Null when the game talks to another server.
    server::ScoreServer* embeddedServer() { return services_->embeddedServer(); }

private:
    /// Ends the game, also when the launch fails half way.
    struct Ending {
        ~Ending();
    };

    engine::FolderLock lock_;
    std::optional<OnlineServices> services_;
    Ending ending_;
    AppDelegate* application_ = nullptr;
};

}  // namespace tavicard
