#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/DownloadManager.h"

namespace tavicard {

/// Downloads a picture to `Utils::imagePath()` + `fileName`, trying up to three times, and then
/// calls back once, in a later frame. Destroying or replacing the fetch, which the callback itself
/// may do, drops the callback and any further tries; a download under way still saves its file.
class AvatarFetch {
public:
    /// The file of another player's picture. Any text will do as `id`.
    static std::string fileNameFor(std::string_view id);

    /// Fetches nothing.
    AvatarFetch() = default;
    /// `fileName` is one of those, or `AvatarSprite::kUserPicture`.
    AvatarFetch(std::string url, std::string fileName, DownloadManager::Completion completion);
    AvatarFetch(AvatarFetch&&) noexcept = default;
    AvatarFetch& operator=(AvatarFetch&&) noexcept = default;

    /// Whether the callback is still to come.
    bool isPending() const;

private:
    struct Task;

    std::shared_ptr<Task> task_;
};

}  // namespace tavicard
