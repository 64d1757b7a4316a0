#pragma once

#include <string>

#include "platform/AvatarFetch.h"
#include "widgets/AvatarSprite.h"
#include "widgets/Widget.h"

namespace tavicard {

/// Another player's portrait: a built-in one, or a picture that it downloads. It is empty while it
/// waits and when the download fails. Each setter drops the download that an earlier one awaited.
class RemoteAvatar : public Widget {
public:
    /// What becomes of a picture that was downloaded under the same id before.
    enum class Stored { Shown, FetchedAgain };

    explicit RemoteAvatar(float side, Stored stored = Stored::Shown);

    void setAvatarIndex(int index);
    /// These two do nothing for the path or the id that is shown or awaited already.
    void setAvatarImage(const std::string& path);
    void setAvatarUrl(const std::string& id, const std::string& url);

private:
    void onExit() override;
    void changeSource(std::string source);
    void performDownloadAvatar(const std::string& fileName, const std::string& url);

    AvatarSprite* picture_;
    Stored stored_;
    std::string source_;  ///< The path or the id; empty for a built-in picture and after a failure.
    AvatarFetch fetch_;
};

}  // namespace tavicard
