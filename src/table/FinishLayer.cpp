/*
 * Runs the same cycle for each page of advertisements. beginPage hides the next button, shows the
 * spinner, notes the time and asks for a banner; endWait undoes the waiting state, called by the
 * banner's callback or by the time limit in update. A press then begins the following page or, on
 * the last, hides the banner and reports to the owner.
 */
#include "table/FinishLayer.h"

#include <fmt/core.h>

#include "bridge/PaymentManager.h"
#include "engine/core/Clock.h"
#include "state/LanguageManager.h"

namespace tavicard {
namespace {

constexpr int kLastPage = 3;
constexpr double kLongestWaitSeconds = 3;
constexpr int kUpdatePriority = -2;

}  // namespace

bool FinishLayer::init() {
    loadSheets(PixelFormat::RGBA4444, {"finish", "popup", "spin"});
    addTitle("game_over_title.png");
    addPanel();
    nextButton_ = addButton(
        quietRoundButton("next_button"), [this](Node* item) { onContinueButton(item); },
        kButtonRow);
    messageLabel_ = addLabel(
        "",
        {.font = kTextFont, .size = 28, .box = {640, 35}, .color = kPaleYellow, .shadow = false},
        {0, 274});
    return true;
}

// The callback is bound before the first page begins, or an immediate answer would find no
// handler.
void FinishLayer::onEnter() {
    bindSlot(PaymentManager::getInstance().bannerCallback, [this] { endWait(); });
    beginPage();
}

void FinishLayer::update(float) {
    if (engine::secondsFrom(pageStart_) > kLongestWaitSeconds) endWait();
}

// Pages 1 and 3 ask for a Popup banner, page 2 for a PopupFallback.
void FinishLayer::beginPage() {
    updateLabels();
    spinner_.show();
    nextButton_->setVisible(false);
    pageStart_ = engine::now();
    scheduleUpdate(kUpdatePriority);
    // Last, because the platform may answer at once.
    PaymentManager::getInstance().showBanner(page_ % 2 == 1 ? BannerType::Popup
                                                            : BannerType::PopupFallback);
}

// A banner that answers after the time limit brings a second call for the same page, so the steps
// set a state and toggle nothing.
void FinishLayer::endWait() {
    spinner_.hide();
    nextButton_->setVisible(true);
    unscheduleUpdate();
}

void FinishLayer::updateLabels() {
    const auto text = LanguageManager::getString;
    // Page 1 announces 2 remaining, page 2 announces 1, and page 3 gives thanks instead.
    messageLabel_->setString(page_ < kLastPage ? fmt::format("{}({}:{})", text("Advertisement"),
                                                             text("Remaining"), kLastPage - page_)
                                               : text("Thank you") + "\n");
}

void FinishLayer::onContinueButton(Node* item) {
    if (page_ < kLastPage) {
        ++page_;
        beginPage();
    } else {
        PaymentManager::getInstance().hideBanner();
        report(item);
    }
}

}  // namespace tavicard
