/*
 * Shows the session's player and lets them choose between the built-in avatar and the network's
 * picture. The page keeps no copy of the data: a choice is written to the session and saved, and
 * refresh() reads it all back. The constructor leaves the name empty and both modes unmarked, so
 * the owner has to call refresh() before the page is seen. Logging in is only started here; its
 * result reaches the owner, not this page.
 */
#include "social/ProfilePage.h"

#include "bridge/PaymentManager.h"
#include "state/LanguageManager.h"
#include "state/Session.h"
#include "state/Utils.h"
#include "widgets/NodeUtils.h"

namespace tavicard {

namespace {

using Mode = Player::AvatarMode;

constexpr float kAvatarSide = 140;

Player& user() {
    return Session::getInstance().player;
}

// A stored account id is the only sign of a link. It decides whether the picture mode can be
// chosen and whether the log-in button is shown.
bool isLinked() {
    return !user().facebook_id.empty();
}

}  // namespace

ProfilePage::ProfilePage(PressHandler onMoreAvatars) {
    addName();
    addModeButtons();
    addAvatar(std::move(onMoreAvatars));
    addLogIn();
}

void ProfilePage::addName() {
    addSprite(translated("your_name_title.png"), {0, 300});
    addSprite("editbox.png", kNameBox);
    nameLabel_ = addLabel(
        "", {kTextFont, 32, {500, 32}, Align::Centre, VerticalAlign::Top, kPaleYellow, false},
        kNameBox);
}

void ProfilePage::addModeButtons() {
    addSprite(translated("avatar_mode_title.png"), {0, 150});
    const auto picture = makeButton({"facebook_button"}, [this](Node*) {
        // Without a linked account there is no picture to switch to, so the press changes nothing.
        if (isLinked()) chooseMode(Mode::Facebook);
    });
    const auto builtIn = makeButton({.name = "system_button", .translated = true},
                                    [this](Node*) { chooseMode(Mode::BuiltIn); });
    addRow({picture, builtIn}, 10, {0, 90});
    pictureModeButton_ = picture.get();
    builtInModeButton_ = builtIn.get();
}

void ProfilePage::addAvatar(PressHandler onMoreAvatars) {
    addSprite(translated("your_avatar_title.png"), {0, 0});
    avatar_ = addChild(make<AvatarSprite>(kAvatarSide), {0, -95});
    // A stand-by face. If the user's picture can't be read at the first refresh, this avatar is
    // what remains on show.
    avatar_->setAvatarIndex(0);
    addButton({.name = "more_button", .size = kRoundButton, .faces = Faces::Plain},
              std::move(onMoreAvatars), {120, -95});
}

void ProfilePage::addLogIn() {
    // The button and the label share one place; updateButtons() shows exactly one of them.
    constexpr Vec2 kPlace{0, -248};
    logInButton_ = addButton(
        {.name = "facebook_log_in_button", .translated = true},
        [](Node*) { PaymentManager::getInstance().loginFacebook(); }, kPlace);
    linkedLabel_ =
        addLabel(LanguageManager::getString("You account has linked to facebook successfully."),
                 {.font = kTextFont, .size = 28, .box = {539, 80}}, kPlace);
}

// The mode is set before the refresh, which reads it to pick the avatar and to mark the buttons.
void ProfilePage::chooseMode(Mode mode) {
    user().avatar_mode = mode;
    Session::getInstance().save();
    refresh();
}

void ProfilePage::refresh() {
    updateName();
    updateAvatar();
    updateButtons();
}

void ProfilePage::updateName() {
    nameLabel_->setString(user().name);
}

// A downloaded picture that cannot be read leaves the one before it in place.
void ProfilePage::updateAvatar() {
    // A loaded picture brings its own size, so it is scaled to the side of the built-in avatars:
    // 160 pixels, the width the picture URL asks for, shrink by 0.875 to 140. When loading fails
    // the scaling is skipped as well, since the old picture already fits.
    if (user().avatar_mode == Mode::BuiltIn)
        avatar_->setAvatarIndex(user().avatar_index);
    else if (avatar_->setPictureFile(Utils::imagePath() + AvatarSprite::kUserPicture))
        NodeUtils::scaleToPixel(*avatar_, {kAvatarSide, kAvatarSide});
}

void ProfilePage::updateButtons() {
    // Both conditions are needed: a user without a link is shown as using the built-in avatar,
    // whatever mode is stored. Exactly one of the two buttons is marked.
    const bool usesPicture = isLinked() && user().avatar_mode != Mode::BuiltIn;
    pictureModeButton_->setChosen(usesPicture);
    builtInModeButton_->setChosen(!usesPicture);
    // Both faces are exchanged, or the button would look enabled for as long as it is pressed.
    if (!isLinked()) {
        // It only looks disabled: a press still clicks.
        for (Sprite* face :
             {pictureModeButton_->normalImage(), pictureModeButton_->selectedImage()})
            face->setSpriteFrame("facebook_button_disabled.png");
    }
    logInButton_->setVisible(!isLinked());
    linkedLabel_->setVisible(isLinked());
}

}  // namespace tavicard
