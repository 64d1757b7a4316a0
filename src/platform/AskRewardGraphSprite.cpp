/*
 * Builds the popup that offers chips for a video: a panel, a picture of the reward, a message, a
 * checkbox and the buttons that the mode calls for. It neither plays nor pays, but passes each
 * press on an offer's button to its owner, who tells them apart by tag.
 */
#include "platform/AskRewardGraphSprite.h"

#include <array>

namespace tavicard {
namespace {

// In the order of `Amount`, whose value is the index.
constexpr std::array kRewardPictures{"3k_chips.png", "100k_chips.png", "random_chips.png"};

}  // namespace

AskRewardGraphSprite::AskRewardGraphSprite(Mode mode, std::string message) {
    loadSheets(PixelFormat::RGBA4444, {"popup", "rewarded_video_4444"});
    addPanel();
    rewardPicture_ = addSprite(kRewardPictures.front(), {0, 20});
    // Either branch yields a button, whose parent becomes the popup's button menu.
    setButtonMenu((mode == Mode::Offer ? addOfferButtons() : addBackButton(kNoTag))->parent());
    addLabel(std::move(message), kMessageStyle, {0, 230});
    addCheckbox(-399);
}

Button* AskRewardGraphSprite::addOfferButtons() {
    addButton({.name = "big_rewarded_video_button", .tag = kWatch}, reporter(), {0, -240});
    return addButton({"no_button", {52, 52}, kClose}, reporter(), {281, 391});
}

// A value outside the table leaves the present picture in place.
void AskRewardGraphSprite::setAmount(Amount amount) {
    const auto index = static_cast<std::size_t>(amount);
    if (index < kRewardPictures.size()) rewardPicture_->setSpriteFrame(kRewardPictures[index]);
}

}  // namespace tavicard
