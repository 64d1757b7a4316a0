#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Singleton.h"

namespace tavicard {

/// Fetches avatar pictures into `Utils::imagePath()`. Screens use it through `AvatarFetch`.
class DownloadManager : public engine::Singleton<DownloadManager> {
public:
    enum class Status { Failed = -1, Running = 0, Saved = 1 };
    using Completion = std::function<void(bool saved)>;

    /// Ends every download, whatever its file, and carries no data.
    static constexpr const char* ON_AVATAR_DOWNLOADED = "ON_AVATAR_DOWNLOADED";

    /// A larger picture is stored squeezed to this. Avatars are shown square, and smaller.
    static constexpr int kLargestSide = 320;

    /// The file is replaced only by a readable picture; a GIF is stored as PNG. `completion` comes
    /// after the event, and speaks of this request even while others ask for the same file.
    /// A name that is not a plain file name fails at once: no request, event or completion.
    void downloadAvatar(const std::string& url, const std::string& fileName,
                        const Completion& completion = {});
    bool downloadHasFinished(const std::string& fileName) const;

    /// By file name. An entry stays until a caller erases it.
    std::map<std::string, Status> downloads;
};

}  // namespace tavicard
