/*
 * Shows an advertisement behind a spinner and a message, and holds back the next button until the
 * wait is over. `init` notes the time of the request and starts the updates, `onEnter` asks the
 * platform for the banner, and `update` checks each frame whether the button may appear. A press
 * hides the banner, may bring a closing advertisement and only then reaches the owner.
 */
#include "platform/AdvertisementPopup.h"

#include "bridge/PaymentManager.h"
#include "engine/core/Clock.h"
#include "platform/ADManager.h"
#include "state/LanguageManager.h"
#include "state/Session.h"

namespace tavicard {
namespace {

// The longest wait counts from `init`, the viewing time from the platform's report that the banner
// has come.
constexpr double kLongestWaitSeconds = 10;
constexpr double kViewingSeconds = 2;
constexpr int kUpdatePriority = -2;

}  // namespace

bool AdvertisementPopup::init() {
    loadSheets(PixelFormat::RGBA4444, {"advertisement", "popup", "spin"});
    addTitle("advertisement_title.png");
    addPanel();
    nextButton_ = addButton(
        {.name = "next_button", .tag = kNext}, [this](Node* item) { onButton(item); }, kButtonRow);
    // The button and the message share one row, so one is hidden while the other shows.
    nextButton_->setVisible(false);
    messageLabel_ = addLabel(
        LanguageManager::getString("Synchronizing..."),
        {.font = kTextFont, .size = 28, .box = {640, 40}, .color = kPaleYellow, .shadow = false},
        kButtonRow);

    adRequestTime_ = engine::now();
    scheduleUpdate(kUpdatePriority);
    PaymentManager::getInstance().trackEvent(PaymentManager::ASK_REWARDED_VIDEO);
    return true;
}

void AdvertisementPopup::onEnter() {
    PaymentManager& platform = PaymentManager::getInstance();
    spinner_.show();
    // Bound before the banner is asked for, so that a report made during that call is caught too.
    // A further report starts the viewing time afresh.
    bindSlot(platform.bannerCallback, [this] { bannerReceivedTime_ = engine::now(); });
    adShownAtOnce_ = platform.hasBanner(BannerType::Popup);
    messageLabel_->setVisible(!adShownAtOnce_);
    platform.showBanner(adShownAtOnce_ ? BannerType::Popup : BannerType::PopupFallback);
}

// Does its work once: the first frame after the wait swaps the message for the button and ends the
// updates.
void AdvertisementPopup::update(float) {
    if (!isWaitOver()) return;
    nextButton_->setVisible(true);
    messageLabel_->setVisible(false);
    spinner_.hide();
    unscheduleUpdate();
}

// A banner that was ready ends the wait at once. Otherwise, one reported 3 seconds after the
// request frees the button after 5, while one reported after 9 seconds, or never, leaves it to the
// limit of 10.
bool AdvertisementPopup::isWaitOver() const {
    return adShownAtOnce_ || engine::secondsFrom(adRequestTime_) > kLongestWaitSeconds ||
           (bannerReceivedTime_ && engine::secondsFrom(*bannerReceivedTime_) > kViewingSeconds);
}

void AdvertisementPopup::onButton(Node* item) {
    const PaymentManager& platform = PaymentManager::getInstance();
    platform.hideBanner();
    if (ignoreInterstitialInterval || ADManager::getInstance().canShowInterstitial())
        showClosingAdvertisement();
    // The owner is told after the closing advertisement has been tried, so it can already read
    // `justWatchedAdvert`. What follows uses no member of this popup.
    report(item);
    platform.trackEventWithParameter(PaymentManager::REWARDED_VIDEO_EVENT, "0");
}

// Only a real interstitial restarts the interval and is saved. The fallback counts as a watched
// advertisement but leaves the stamp alone.
void AdvertisementPopup::showClosingAdvertisement() const {
    Session& session = Session::getInstance();
    const auto shown = ADManager::getInstance().showFirstLoaded(
        {BannerType::Interstitial, BannerType::PopupClosing});
    if (shown == BannerType::Interstitial) {
        session.settings.interstitial_time = engine::now();
        session.save();
    }
    if (shown) session.justWatchedAdvert = true;
}

}  // namespace tavicard
