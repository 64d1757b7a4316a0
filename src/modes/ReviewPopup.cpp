/*
 * Sets up the review so that an answered coupon and a successful payment both leave through the
 * next button, which is pressed from code.
 */
#include "modes/ReviewPopup.h"

#include "platform/BuyManager.h"
#include "platform/ResultEvent.h"
#include "social/CouponPrompt.h"

namespace tavicard {
namespace {

constexpr int kNextButton = 2;

}  // namespace

ReviewPopup::ReviewPopup() {
    loadSheets(PixelFormat::RGBA4444, {"popup", "buy_chips", "results_layer", "spin"});
    addTitle("results_title.png");
    addPanel();
    next_ = addNextButton(kNextButton);
    CouponPrompt::addToCorner(*this, spinner_,
                              [this](CouponPrompt::Outcome) { next_->activate(); });
}

void ReviewPopup::onEnter() {
    listen(BuyManager::ON_PAYMENT_DONE, [this](const engine::Event& event) {
        // The spinner goes away on failure too, but then the button stays unpressed and the review
        // stays open.
        spinner_.hide();
        if (succeeded(event)) next_->activate();
    });
}

}  // namespace tavicard
