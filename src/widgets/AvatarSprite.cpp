/*
 * Draws a portrait from a built-in frame, a picture file or the empty avatar. Each path ends in
 * fit(), because a new picture may have another size and must be scaled to the same square again.
 */
#include "widgets/AvatarSprite.h"

#include <fmt/core.h>

#include "state/Session.h"
#include "state/Utils.h"
#include "widgets/Assets.h"
#include "widgets/NodeUtils.h"

namespace tavicard {

AvatarSprite::AvatarSprite(float side) : side_(side) {
    loadSheets(PixelFormat::RGB565, {"avatars"});
    showEmpty();
}

void AvatarSprite::setAvatarIndex(int index) {
    // Built-in pictures run from 0 to 69, so -1 and 70 both show the empty avatar.
    if (index < 0 || index >= kBuiltInCount) return showEmpty();
    setSpriteFrame(fmt::format("avatar{}.png", index));
    fit();
}

void AvatarSprite::setAvatarImage(const std::string& path) {
    if (!setPictureFile(path)) return showEmpty();
    fit();
}

void AvatarSprite::showEmpty() {
    setSpriteFrame("avatar_empty.png");
    fit();
}

void AvatarSprite::showUser() {
    const Player& user = Session::getInstance().player;
    // The index counts only in BuiltIn mode; in any other mode the downloaded file is read.
    if (user.avatar_mode == Player::AvatarMode::BuiltIn)
        setAvatarIndex(user.avatar_index);
    else
        setAvatarImage(Utils::imagePath() + kUserPicture);
}

void AvatarSprite::fit() {
    NodeUtils::scaleToPixel(*this, {side_, side_});
}

}  // namespace tavicard
