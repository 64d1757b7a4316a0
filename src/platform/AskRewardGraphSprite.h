#pragma once

#include "widgets/CheckboxPopup.h"

namespace tavicard {

/// Offers chips for watching a video. Its owner plays the video and pays.
class AskRewardGraphSprite : public CheckboxPopup {
public:
    enum class Mode { OneButton, Offer };
    enum class Amount { Chips3K, Chips100K, Random };

    // The tags of an offer's buttons.
    static constexpr int kClose = 0;
    static constexpr int kWatch = 1;

    static std::shared_ptr<AskRewardGraphSprite> create(Mode mode, std::string message) {
        return make<AskRewardGraphSprite>(mode, std::move(message));
    }
    AskRewardGraphSprite(Mode mode, std::string message);

    /// Chooses the picture of the reward.
    void setAmount(Amount amount);

private:
    /// Answers the close button.
    Button* addOfferButtons();

    Sprite* rewardPicture_ = nullptr;
};

}  // namespace tavicard
