/*
 * Steps one advertisement through request, showing and end by polling the platform. waitingSince_
 * first measures the wait for consent and then, reset by the request, the wait for loading. An
 * advertisement that has not been shown within 10 seconds of the request is given up.
 */
#include "menus/StartUpAd.h"

#include "bridge/PaymentManager.h"
#include "menus/AgeGroup.h"

namespace tavicard {
namespace {

constexpr double kLongestConsentSeconds = 8;
constexpr double kFirstPollSeconds = 1;
constexpr double kLongestLoadSeconds = 10;
constexpr double kViewingSeconds = 1;

}  // namespace

void StartUpAd::requestWhenReady() {
    if (requested_) return;
    const PaymentManager& platform = PaymentManager::getInstance();
    const bool ready = platform.hasPrivacyChecked() && platform.hasAdInitialized();
    // After more than 8 seconds the request goes out even if the platform is not ready, so the
    // start does not hang on it.
    if (!ready && engine::secondsFrom(waitingSince_) <= kLongestConsentSeconds) return;

    setAudienceType();
    platform.loadBanner(BannerType::StartUp);
    platform.isInEuropeanEconomicArea();  // Lets the platform look it up before the menu asks.
    requested_ = true;
    // Consent that comes late may find the advertisement loaded already, and then it shows at once.
    loadedAtRequest_ = engine::secondsFrom(waitingSince_) > kFirstPollSeconds &&
                       platform.hasBanner(BannerType::StartUp);
    // Last, because loadedAtRequest_ needs the old time.
    waitingSince_ = engine::now();
}

void StartUpAd::showWhenLoaded() {
    if (shownAt_ || isLate()) return;
    const PaymentManager& platform = PaymentManager::getInstance();
    const bool polled = engine::secondsFrom(waitingSince_) > kFirstPollSeconds;
    // With a request at 0.5 seconds, loadedAtRequest_ is false and the platform is polled only
    // after 1.5.
    if (!loadedAtRequest_ && !(polled && platform.hasBanner(BannerType::StartUp))) return;
    shownAt_ = engine::now();
    platform.showBanner(BannerType::StartUp);
}

bool StartUpAd::isOver() const {
    return shownAt_ ? engine::secondsFrom(*shownAt_) > kViewingSeconds : isLate();
}

bool StartUpAd::isLate() const {
    return engine::secondsFrom(waitingSince_) > kLongestLoadSeconds;
}

}  // namespace tavicard
