#pragma once

#include "widgets/EngineNames.h"

namespace tavicard {

/// A square portrait of a fixed size. Whatever cannot be shown becomes the empty avatar.
class AvatarSprite : public Sprite {
public:
    static constexpr int kBuiltInCount = 70;
    /// The user's own downloaded picture, in the images folder.
    static constexpr const char* kUserPicture = "avatar.png";

    explicit AvatarSprite(float side);

    void setAvatarIndex(int index);
    void setAvatarImage(const std::string& path);
    void showEmpty();
    /// The built-in or the downloaded picture, whichever the user has chosen.
    void showUser();

private:
    void fit();

    float side_;
};

}  // namespace tavicard
