#pragma once

#include "social/BuyChipsSprite.h"
#include "social/CouponPrompt.h"
#include "widgets/PlayerTopSprite.h"
#include "widgets/PopupPresenter.h"
#include "widgets/Spinner.h"

namespace tavicard {

/// The chip shop. A purchase, a coupon and the free chips all end as a press of its back button.
/// While it is shown it holds the platform's text, reward and video-finished callbacks, and it
/// leaves them empty.
class BuyChipsPopup : public Popup {
public:
    static std::shared_ptr<BuyChipsPopup> create() { return make<BuyChipsPopup>(); }
    /// Opens it, closes it when it is done, and bounces a new balance into `header`.
    static BuyChipsPopup* open(PopupPresenter& popups, int tag, PlayerTopSprite& header);

    bool init() override;

    /// Tells the owner that the balance it shows is out of date.
    bool chipsChanged = false;

private:
    void onEnter() override;
    void addPacks();
    void onBuyChipsButton(BuyChipsSprite::Tier tier);
    void onPaymentDone(bool paid);
    void onCouponAnswer(CouponPrompt::Outcome outcome);
    void leave();
    void playVideo();
    void popReward();
    void onRewardButton(Popup& reward);

    Button* backButton_ = nullptr;
    Spinner spinner_{*this};
    PopupPresenter popups_{*this, PopupPresenter::Over::Popup};
};

}  // namespace tavicard
