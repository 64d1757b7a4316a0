#pragma once

#include "state/Player.h"
#include "widgets/AvatarSprite.h"
#include "widgets/Widget.h"

namespace tavicard {

/// The first page of the profile: the user's name and avatar, where the avatar comes from, and the
/// social network's log-in.
class ProfilePage : public Widget {
public:
    static constexpr Vec2 kNameBox{0, 252};

    explicit ProfilePage(PressHandler onMoreAvatars);

    /// Shows the user as the session has them now.
    void refresh();
    void updateName();

private:
    void addName();
    void addModeButtons();
    void addAvatar(PressHandler onMoreAvatars);
    void addLogIn();
    void chooseMode(Player::AvatarMode mode);
    void updateAvatar();
    void updateButtons();

    Label* nameLabel_ = nullptr;
    Button* pictureModeButton_ = nullptr;
    Button* builtInModeButton_ = nullptr;
    AvatarSprite* avatar_ = nullptr;
    Button* logInButton_ = nullptr;
    Label* linkedLabel_ = nullptr;
};

}  // namespace tavicard
