/*
 * Carries a coupon code from the platform's text prompt to the score server and the answer back to
 * the owner. `ask` opens the prompt, the text callback leads to `onTextReceived`, and the redeemed
 * event to `onCouponRedeemed`, which reports one outcome. The text callback is a single slot
 * shared with other users, so it is bound again on entering and on each `ask`.
 */
#include "social/CouponPrompt.h"

#include "bridge/PaymentManager.h"
#include "platform/ResultEvent.h"
#include "platform/ScoreManager.h"

namespace tavicard {

CouponPrompt* CouponPrompt::addTo(Widget& screen, Spinner& spinner, Handler onAnswer) {
    return screen.addChild(make<CouponPrompt>(spinner, std::move(onAnswer), EmptyCode::Ignored),
                           {});
}

CouponPrompt* CouponPrompt::addToCorner(Widget& popup, Spinner& spinner, Handler onAnswer) {
    // Unlike on a screen, an empty code is sent to the server here, so the popup's owner gets an
    // answer to it too.
    auto* prompt =
        popup.addChild(make<CouponPrompt>(spinner, std::move(onAnswer), EmptyCode::Sent), {});
    prompt->addCornerButton();
    return prompt;
}

void CouponPrompt::addCornerButton() {
    const Rect seen = visibleArea();
    // What is kept is the button's parent, the node that `update` moves.
    cornerButton_ = addButton({"back_button", kRoundButton}, [this](Node*) { ask("Code"); },
                              {seen.left(), seen.top()})
                        ->parent();
    setOpacity(0);
    scheduleUpdate();
}

void CouponPrompt::update(float /*seconds*/) {
    // The popup is smaller on some shapes, and would take the corner towards its middle.
    const Rect seen = engine::visibleRect();
    // Turns the screen's corner into this node's own coordinates. There is no preimage while the
    // node is scaled to nothing, and the button then stays where it was.
    if (const auto corner = toScreen().preimage({seen.left(), seen.top()}))
        cornerButton_->setPosition(*corner);
}

void CouponPrompt::ask(std::string_view prompt) {
    // Bound before the request, so that even an immediate answer arrives here.
    listenForText();
    PaymentManager::getInstance().requestText(prompt);
}

void CouponPrompt::listenForText() {
    bindSlot(PaymentManager::getInstance().textReceivedCallback,
             [this](const std::string& code) { onTextReceived(code); });
}

void CouponPrompt::onTextReceived(const std::string& code) {
    if (code.empty() && emptyCode_ == EmptyCode::Ignored) return;
    ScoreManager::getInstance().redeemCoupon(code);
    spinner_.show();
    listen(ScoreManager::ON_COUPON_REDEEMED,
           [this](const engine::Event& event) { onCouponRedeemed(succeeded(event)); });
}

void CouponPrompt::onCouponRedeemed(bool accepted) {
    spinner_.hide();
    // Done before the owner is told, since its handler may close the popup that holds this prompt.
    // The next code listens anew.
    stopListening(ScoreManager::ON_COUPON_REDEEMED);
    if (!accepted) return onAnswer_(Outcome::Refused);
    // The amount is read only after an acceptance; 0 chips make the coupon `Worthless`.
    onAnswer_(ScoreManager::getInstance().couponAmount > 0 ? Outcome::Credited
                                                           : Outcome::Worthless);
}

}  // namespace tavicard
