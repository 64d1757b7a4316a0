#pragma once

#include <memory>
#include <optional>
#include <string>

#include "desktop/HostTexts.h"
#include "server/ScoreServer.h"

namespace tavicard {

/// Tells the game where its online services are, and runs the score server unless another is
/// named. Trouble with the embedded server never stops the game.
class OnlineServices {
public:
    static constexpr const char* kBlogVariable = "TAVICARD_BLOG_URL";
    static constexpr const char* kPictureVariable = "TAVICARD_PICTURE_URL";

    /// `serverUrl` is empty, or what `checkedServerUrl` answered.
    OnlineServices(const std::string& serverUrl, const std::string& scoresFile);

    /// Null when there is none.
    server::ScoreServer* embeddedServer() const { return server_.get(); }
    /// What the player should know about the leaderboards, if anything.
    const std::optional<HostText>& trouble() const { return trouble_; }

private:
    void useServerAt(const std::string& url);
    void embedServer(const std::string& scoresFile);
    void startOnSoundFile(const std::string& scoresFile);
    void start(const std::string& scoresFile);

    std::unique_ptr<server::ScoreServer> server_;
    std::optional<HostText> trouble_;
};

}  // namespace tavicard
