/*
 * Decides which advertisements to load, which to show and whether enough time has passed for
 * another. The timing questions compare a time stamp in the session's settings with an interval
 * from the remote configuration. Nothing here writes those stamps: whoever shows an advertisement
 * has to set its stamp and save.
 */
#include "platform/ADManager.h"

#include "bridge/PaymentManager.h"
#include "engine/core/Clock.h"
#include "state/Session.h"

namespace tavicard {
namespace {

// The member pointers pick the stamp and its interval, so one test serves all three kinds. The
// comparison is strict: with an interval of 60, the answer is still no at exactly 60 seconds.
bool isDue(double Settings::*stamp, int RemoteConfig::*interval) {
    const Session& session = Session::getInstance();
    return engine::secondsFrom(session.settings.*stamp) > session.remoteConfig.*interval;
}

}  // namespace

// Asks for nothing until the platform has both started its advertisements and settled the privacy
// question, so it has to be called again later if it came too early.
void ADManager::checkAndLoadVideoAds() const {
    const PaymentManager& platform = PaymentManager::getInstance();
    if (!platform.hasAdInitialized() || !platform.hasPrivacyChecked()) return;

    // A banner on its way is not missing, so repeated calls do not ask for it twice.
    const auto isMissing = [&](BannerType kind) {
        return !platform.hasBanner(kind) && !platform.isBannerLoading(kind);
    };
    // The menu's video is loaded only once it is also due; the interstitial is loaded whether or
    // not it may be shown yet.
    if (isMissing(BannerType::MenuRewardedVideo) && canShowCatRewardedVideo()) {
        platform.loadBanner(BannerType::MenuRewardedVideo);
    }
    if (isMissing(BannerType::Interstitial)) platform.loadBanner(BannerType::Interstitial);
    if (!platform.hasBanner(BannerType::Popup)) platform.loadBanner(BannerType::Popup);
}

// The order of `kinds` is the order of preference, and at most one is shown. If the first is not
// loaded but the second is, the second is shown and answered; if none is, the answer is empty.
std::optional<BannerType> ADManager::showFirstLoaded(
    std::initializer_list<BannerType> kinds) const {
    const PaymentManager& platform = PaymentManager::getInstance();
    for (const BannerType kind : kinds) {
        if (!platform.hasBanner(kind)) continue;
        platform.showBanner(kind);
        return kind;
    }
    return {};
}

bool ADManager::canShowCatRewardedVideo() const {
    return isDue(&Settings::rewarded_video_time, &RemoteConfig::catRewardedVideoInterval);
}

bool ADManager::canShowInterstitial() const {
    return isDue(&Settings::interstitial_time, &RemoteConfig::interstitialInterval);
}

bool ADManager::canShowBuyChipsRewardedVideo() const {
    return isDue(&Settings::buy_chips_rewarded_video_time,
                 &RemoteConfig::buyChipsRewardedVideoInterval);
}

}  // namespace tavicard
