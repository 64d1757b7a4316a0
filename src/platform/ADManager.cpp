#include "platform/ADManager.h"

#include <cmath>

#include "bridge/PaymentManager.h"
#include "engine/core/Clock.h"
#include "state/Session.h"

namespace tavicard {
namespace {

// The distance counts either way, so a clock that was set back does not lock an offer for long.
bool isDue(double Settings::*stamp, int RemoteConfig::*interval) {
    const Session& session = Session::getInstance();
    return std::abs(engine::now() - session.settings.*stamp) > session.remoteConfig.*interval;
}

}  // namespace

void ADManager::checkAndLoadVideoAds() const {
    const PaymentManager& platform = PaymentManager::getInstance();
    if (!platform.hasAdInitialized() || !platform.hasPrivacyChecked()) return;

    const auto isMissing = [&](BannerType kind) {
        return !platform.hasBanner(kind) && !platform.isBannerLoading(kind);
    };
    if (isMissing(BannerType::MenuRewardedVideo) && canShowCatRewardedVideo()) {
        platform.loadBanner(BannerType::MenuRewardedVideo);
    }
    if (isMissing(BannerType::Interstitial)) platform.loadBanner(BannerType::Interstitial);
    if (!platform.hasBanner(BannerType::Popup)) platform.loadBanner(BannerType::Popup);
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
