#pragma once

#include <string>

#include "engine/core/Singleton.h"

namespace tavicard {

/// Where the game's online services are. The host program fills in those it has.
struct Endpoints : engine::Singleton<Endpoints> {
    /// Ends in a slash. While it is empty every request fails.
    std::string scoreServerUrl;
    /// What the server wants to see with a score. Never logged.
    std::string scorePassword;
    /// Scheme and host of the blog that the main menu links to.
    std::string blogHost;
    /// Scheme and host of the social network's profile pictures.
    std::string pictureHost;
};

}  // namespace tavicard
