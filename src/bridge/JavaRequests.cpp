/*
 * Binds the request slots of PaymentManager to methods of the Java object. Most go through one
 * template that forwards the arguments unchanged; the others have a function or lambda because the
 * arguments differ or a failure is logged. A slot remembers a method name and no Java object, so
 * binding it needs no delegate.
 */
#include "bridge/JavaRequests.h"

#include "bridge/JavaDelegate.h"
#include "bridge/PaymentManager.h"
#include "engine/core/Log.h"

namespace tavicard {
namespace {

const JavaDelegate& delegate() {
    return JavaDelegate::getInstance();
}

/// The slot's types give the method's signature.
template <class Result, class... Args>
void connect(engine::Slot<Result(Args...)>& slot, const char* method) {
    // Only the pointer to the name is captured, so it must outlive the slot, as a string literal
    // does. A slot of type bool(BannerType) calls a Java method with the signature "(I)Z".
    slot = [method](Args... args) { return delegate().call<Result>(method, args...); };
}

void onShowBanner(bool shown) {
    delegate().call("onShowBanner", shown);
}

// Hiding is the Java method onShowBanner called with false; showing takes the separate
// onShowBanner2.
void onHideBanner() {
    onShowBanner(false);
}

// JavaDelegate::Value has no floating-point alternative, so the numbers go as ints under "(IIII)V"
// and lose their fraction: 2.7 arrives as 2.
void onShowBanner2(float kind, float first, float second, float third) {
    delegate().call("onShowBanner2", static_cast<int>(kind), static_cast<int>(first),
                    static_cast<int>(second), static_cast<int>(third));
}

void onShowAppLink() {
    delegate().call("onShowAppLink");
}

std::string onGetFacebookId() {
    // tryCall tells a failed call from an empty id, so that the failure can be logged; the caller
    // gets an empty text either way.
    const auto id = delegate().tryCall<std::string>("onGetFacebookId");
    if (!id) engine::log("LBPaymentManager: onGetFacebookId(G)");
    return id.value_or("");
}

}  // namespace

// The names are checked only when a request is made. A method whose name or parameter types do not
// match then counts as a failed call, and the game goes on with false or an empty text.
void sendRequestsToJava(PaymentManager& platform) {
    connect(platform.setUpPayment, "onSetUpPayment");
    connect(platform.inAppEnabled, "onInAppEnabled");
    connect(platform.pay, "onPay");

    connect(platform.hasAdInitialized, "onHasAdInitialized");
    connect(platform.setAudience, "onSetAudience");
    connect(platform.loadBanner, "onLoadBanner");
    connect(platform.loadAnotherBanner, "onLoadAnotherBanner");
    connect(platform.isBannerLoading, "onIsBannerLoading");
    connect(platform.hasBanner, "onHasBanner");
    connect(platform.goAppWall, "onAppWall");
    platform.hideBanner = onHideBanner;
    platform.showBannerRequest = onShowBanner2;

    connect(platform.hasPrivacyChecked, "onHasPrivacyChecked");
    connect(platform.isInEuropeanEconomicArea, "onIsInEuropeanEconomicArea");
    connect(platform.showPrivacyForm, "onShowPrivacyForm");

    connect(platform.trackEvent, "onTrackEvent");
    connect(platform.trackEventWithParameter, "onTrackEventWithParameter");
    // The amount is 64 bits wide, so the Java parameter must be a long: the signature is "(J)V".
    connect(platform.earnVirtualCurrency, "onEarnVirtualCurrency");
    connect(platform.spendVirtualCurrency, "onSpendVirtualCurrency");
    connect(platform.levelUp, "onLevelUp");
    connect(platform.postScore, "onPostScore");

    connect(platform.share, "onShare");
    connect(platform.shareScreen, "onShareScreen");
    connect(platform.inviteFriends, "onInviteFriends");
    connect(platform.rateUs, "onRateUs");
    connect(platform.feedback, "onFeedback");
    connect(platform.showMore, "onShowMore");
    connect(platform.openLink, "onOpenLink");
    connect(platform.goFacebook, "onFacebook");
    connect(platform.loginFacebook, "onLoginFacebook");
    // The Java method takes no argument, so the slot's text is dropped here.
    platform.showAppLink = [](std::string_view) { onShowAppLink(); };
    platform.getFacebookId = onGetFacebookId;

    connect(platform.createServer, "onCreateServer");
    connect(platform.destroyServer, "onDestroyServer");
    connect(platform.joinServer, "onJoinServer");
    connect(platform.leaveServer, "onLeaveServer");
    // A false answer can mean that Java returned false or that the call itself failed.
    connect(platform.sendServer, "onSendServer");
    connect(platform.sendClient, "onSendClient");
    connect(platform.sendAllClients, "onSendAllClients");

    connect(platform.requestText, "onRequestText");
    connect(platform.isOnline, "onIsOnline");
    connect(platform.keepAwake, "onKeepAwake");
    connect(platform.finish, "onFinish");
}

}  // namespace tavicard
