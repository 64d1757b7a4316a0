#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "bridge/PlatformTypes.h"
#include "engine/core/Singleton.h"
#include "engine/core/Slot.h"

namespace tavicard {

/// The game's one door to the platform: store, advertisements, consent, analytics, sharing and
/// text entry. The platform is the Java side on a phone and the host program on a desktop.
///
/// - A *request* is a slot that the platform fills and the game calls like a function. An empty
///   one does nothing and answers false or an empty text, so the game also runs with no platform.
/// - A *callback* is a slot that a screen fills while it waits for an answer. An answer that finds
///   it empty is dropped.
/// - An *entry* is the function through which the platform delivers an answer.
///
/// Frame thread only. A text lasts only for the call that carries it.
class PaymentManager : public engine::Singleton<PaymentManager> {
public:
    // Names of analytics events.
    static constexpr const char* ASK_REWARDED_VIDEO = "ask_rewarded_video";
    static constexpr const char* REWARDED_VIDEO_EVENT = "rewarded_video_event";
    static constexpr const char* LANGUAGE_EVENT = "language";
    static constexpr const char* VOICE_OVER_EVENT = "voice_over";
    static constexpr const char* AVATAR_INDEX_EVENT = "avatar_index";

    // Results of a purchase. The platform may report other numbers too.
    static constexpr int kPaymentFailed = 0;
    static constexpr int kPaymentSucceeded = 1;

    // Requests: the store.
    engine::Slot<void()> setUpPayment;
    engine::Slot<bool()> inAppEnabled;
    engine::Slot<void(PaymentType)> pay;
    engine::Slot<void()> restore;

    // Requests: advertisements.
    engine::Slot<bool()> hasAdInitialized;
    engine::Slot<void(Audience)> setAudience;
    engine::Slot<void(BannerType)> loadBanner;
    engine::Slot<void()> loadAnotherBanner;
    engine::Slot<bool(BannerType)> isBannerLoading;
    engine::Slot<bool(BannerType)> hasBanner;
    engine::Slot<void()> hideBanner;
    engine::Slot<void()> goAppWall;
    /// Serves both forms of `showBanner`.
    engine::Slot<void(float kind, float, float, float)> showBannerRequest;
    void showBanner(BannerType kind) const;
    void showBanner(float kind, float first, float second, float third) const;

    // Requests: privacy.
    engine::Slot<bool()> hasPrivacyChecked;
    engine::Slot<bool()> isInEuropeanEconomicArea;
    engine::Slot<void()> showPrivacyForm;
    engine::Slot<bool()> isTrackingEnabledRequest;
    /// True on a platform that has no such switch.
    bool isTrackingEnabled() const;

    // Requests: analytics.
    engine::Slot<void(std::string_view name)> trackEvent;
    engine::Slot<void(std::string_view name, std::string_view value)> trackEventWithParameter;
    engine::Slot<void(std::int64_t amount)> earnVirtualCurrency;
    engine::Slot<void(std::string_view item, std::int64_t amount)> spendVirtualCurrency;
    engine::Slot<void(std::string_view, int)> levelUp;
    engine::Slot<void(std::string_view, int, std::int64_t)> postScore;
    engine::Slot<void()> hitSignificantEvent;

    // Requests: sharing, links and the social network.
    engine::Slot<void(std::string_view title, std::string_view text)> share;
    engine::Slot<void(std::string_view title, std::string_view text)> shareScreen;
    engine::Slot<void()> inviteFriends;
    engine::Slot<void()> rateUs;
    engine::Slot<void(std::string_view subject)> feedback;
    engine::Slot<void()> showMore;
    engine::Slot<void(std::string_view)> showAppLink;
    engine::Slot<void(std::string_view url)> openLink;
    engine::Slot<void()> goFacebook;
    engine::Slot<void()> loginFacebook;
    engine::Slot<std::string()> getFacebookId;

    // Requests: play between devices.
    engine::Slot<void(std::string_view)> createServer;
    engine::Slot<void()> destroyServer;
    engine::Slot<void(std::string_view)> joinServer;
    engine::Slot<void()> leaveServer;
    engine::Slot<bool(std::string_view)> sendServer;
    engine::Slot<bool(std::string_view, std::string_view)> sendClient;
    engine::Slot<bool(std::string_view)> sendAllClients;

    // Requests: the device.
    engine::Slot<void(std::string_view prompt)> requestText;
    engine::Slot<bool()> isOnline;
    engine::Slot<void(bool)> keepAwake;
    /// Ends the application.
    engine::Slot<void()> finish;

    // Callbacks.
    engine::Slot<void(PaymentType, int result)> paymentResultCallback;
    engine::Slot<void(const std::string& text)> textReceivedCallback;
    engine::Slot<void(PostType)> sharePostedCallback;
    engine::Slot<void()> bannerCallback;
    engine::Slot<void(bool)> serverCreatedCallback;
    engine::Slot<void(bool)> serverJoinedCallback;
    engine::Slot<void(const std::string&, const std::string&)> dataReceivedCallback;
    engine::Slot<void(const std::string&, int)> stateChangedCallback;
    engine::Slot<void()> rewardReceivedCallback;
    engine::Slot<void()> rewardedVideoReceivedCallback;
    engine::Slot<void()> rewardedVideoFinishedCallback;
    engine::Slot<void()> interstitialFinishedCallback;
    engine::Slot<void(int key, int value)> remoteConfigIntCallback;
    engine::Slot<void(bool success)> facebookLoggedInCallback;
    /// Saves the game. `Session::load` binds it.
    engine::Slot<void()> saveCallback;

    // Entries.
    /// A purchase ended. The game is saved before a bought diamond is announced.
    void process(PaymentType type, int result) const;
    void processShare(PostType type) const { sharePostedCallback(type); }
    /// An advertisement is on the screen.
    void processBanner() const { bannerCallback(); }
    void onTextReceived(const std::string& text) const { textReceivedCallback(text); }
    void onServerCreated(bool success) const { serverCreatedCallback(success); }
    void onServerJoined(bool success) const { serverJoinedCallback(success); }
    void onDataReceived(const std::string& first, const std::string& second) const {
        dataReceivedCallback(first, second);
    }
    void onStateChanged(const std::string& text, int state) const {
        stateChangedCallback(text, state);
    }
    /// A rewarded video earned its reward.
    void onRewardReceived() const { rewardReceivedCallback(); }
    /// A rewarded video is loaded.
    void onRewardedVideoReceived() const { rewardedVideoReceivedCallback(); }
    /// A rewarded video was closed.
    void onRewardedVideoFinished() const { rewardedVideoFinishedCallback(); }
    void onInterstitialFinished() const { interstitialFinishedCallback(); }
    void onRemoteConfigIntUpdated(int key, int value) const { remoteConfigIntCallback(key, value); }
    void onFacebookLoggedIn(bool success) const { facebookLoggedInCallback(success); }
    void onProductPriceUpdated(PaymentType type, std::string price);

    /// The price as the store writes it; empty while the store has not named one.
    std::string priceOf(PaymentType type) const;

    std::map<PaymentType, std::string> priceMap;
};

}  // namespace tavicard
