// The natives of Game.java: the game's end of the bridge, driven from the Java test.

#include <thread>

#include <fmt/format.h>
#include <jni.h>

#include "bridge/PaymentManager.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

// JNI finds a native by this exact symbol, built from package, class and method, so a renamed Java
// method needs the same change here. The C linkage keeps the symbol plain even inside a namespace.
#define GAME(Result, name) extern "C" JNIEXPORT Result JNICALL Java_com_lumbera_lib_Game_##name

namespace tavicard {
namespace {

// Everything the bridge reports gathers here, one line each, until takeNoteBytes hands it to Java.
std::string notes;

// Fetched on every use rather than kept, because launch destroys the singletons.
PaymentManager& platform() {
    return PaymentManager::getInstance();
}

// Writes the name and each argument in angle brackets: note("price", "x") adds "price <x>" and a
// line feed. The brackets make an empty argument visible.
template <class... Args>
void note(std::string_view name, const Args&... args) {
    notes += name;
    ((notes += fmt::format(" <{}>", args)), ...);
    notes += '\n';
}

// A "no" leaves no line at all, so the notes list just the questions answered with "yes".
void noteIf(bool answer, std::string_view name) {
    if (answer) note(name);
}

// The argument types follow from the slot. The handler keeps the bare pointer to the name, so
// callers must pass something that lives as long, such as a literal.
template <class... Args>
void listen(engine::Slot<void(Args...)>& callback, const char* name) {
    callback = [name](Args... args) { note(name, args...); };
}

void listenToEverything(PaymentManager& to) {
    // Written out by hand because the payment type has to become a number before it can be
    // formatted.
    to.paymentResultCallback = [](PaymentType type, int result) {
        note("payment", static_cast<int>(type), result);
    };
    listen(to.saveCallback, "save");
    listen(to.textReceivedCallback, "text");
    listen(to.bannerCallback, "banner");
    listen(to.serverCreatedCallback, "created");
    listen(to.serverJoinedCallback, "joined");
    listen(to.dataReceivedCallback, "data");
    listen(to.stateChangedCallback, "state");
    listen(to.rewardReceivedCallback, "reward");
    listen(to.rewardedVideoReceivedCallback, "video loaded");
    listen(to.rewardedVideoFinishedCallback, "video closed");
    listen(to.interstitialFinishedCallback, "interstitial closed");
    listen(to.remoteConfigIntCallback, "config");
    listen(to.facebookLoggedInCallback, "logged in");
}

void giveEveryOrder(const PaymentManager& to) {
    to.setUpPayment();
    to.pay(PaymentType::Chips1M);
    to.restore();
    to.setAudience(Audience::Adult);
    to.loadBanner(BannerType::StartUp);
    to.loadAnotherBanner();
    to.showBanner(BannerType::MenuRewardedVideo);
    // The fractions show how floats become whole numbers on the way: cutting off gives 2 and -2,
    // rounding 3 and -3.
    to.showBanner(1, 2.9f, -2.9f, 4);
    to.hideBanner();
    to.goAppWall();
    to.showPrivacyForm();
    to.trackEvent("event");
    to.trackEventWithParameter("event", "value");
    // More than 32 bits can hold, so an amount that is narrowed anywhere on its way to Java
    // arrives changed. The negative amount and the score below test the same.
    to.earnVirtualCurrency(5'000'000'000);
    to.spendVirtualCurrency("avatar", -6'000'000'000);
    to.levelUp("level", 3);
    to.postScore("board", -4, 7'000'000'000);
    to.hitSignificantEvent();
    to.share("title", "text");
    to.shareScreen("screen", "caption");
    to.inviteFriends();
    to.rateUs();
    to.feedback("subject");
    to.showMore();
    to.showAppLink("dropped");
    to.openLink("https://example.org");
    to.goFacebook();
    to.loginFacebook();
    to.createServer("host");
    to.destroyServer();
    to.joinServer("guest");
    to.leaveServer();
    to.requestText("prompt");
    to.keepAwake(true);
    to.finish();
}

void askEveryQuestion(const PaymentManager& to) {
    noteIf(to.inAppEnabled(), "store");
    noteIf(to.hasAdInitialized(), "ads");
    noteIf(to.isBannerLoading(BannerType::Interstitial), "loading");
    noteIf(to.hasBanner(BannerType::ShopRewardedVideo), "loaded");
    noteIf(to.hasPrivacyChecked(), "privacy");
    noteIf(to.isInEuropeanEconomicArea(), "europe");
    // Noted when the answer is "no", unlike its neighbours, so that a false that comes through is
    // visible.
    noteIf(!to.isTrackingEnabled(), "no tracking");
    noteIf(to.sendServer("up"), "sent up");
    noteIf(to.sendClient("guest", "down"), "sent down");
    noteIf(to.sendAllClients("all"), "sent to all");
    noteIf(to.isOnline(), "online");
    if (const std::string id = to.getFacebookId(); !id.empty()) note("id", id);
}

}  // namespace

// Gives each test a fresh start. The notes are cleared after the singletons are gone, so that
// anything logged during the teardown goes too. The log sink is in place before platform() is
// first used, so messages from its creation are noted.
GAME(void, launch)(JNIEnv*, jclass) {
    engine::destroySingletons();
    notes.clear();
    engine::files().setAssetFolder(TAVICARD_JAVA_TEST_DIR);
    engine::setLogSink([](std::string_view line) { note(line); });
    listenToEverything(platform());
}

GAME(void, requestEverything)(JNIEnv*, jclass) {
    giveEveryOrder(platform());
    askEveryQuestion(platform());
}

// Takes bytes instead of a Java string, as JNI's own UTF-8 functions use a modified encoding. This
// way a test can send any sequence, even a broken one.
GAME(void, requestText)(JNIEnv* env, jclass, jbyteArray bytes) {
    const jsize length = env->GetArrayLength(bytes);
    std::string prompt(length, '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(prompt.data()));
    platform().requestText(prompt);
}

GAME(void, requestFromNativeThread)(JNIEnv* env, jclass) {
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    // A JNIEnv belongs to its own thread, so just the JavaVM is handed over and the bridge has to
    // find an environment for the new thread. An attached thread must detach before it ends. The
    // join keeps the Java caller waiting until the order has been given.
    std::thread([vm] {
        platform().rateUs();
        vm->DetachCurrentThread();
    }).join();
}

GAME(void, passTextsThenFinish)(JNIEnv*, jclass) {
    platform().getFacebookId();
    platform().trackEvent("event");
    platform().finish();
}

// The number is cast unchecked, so Java must pass the value of an existing payment type.
GAME(void, notePrice)(JNIEnv*, jclass, jint type) {
    note("price", platform().priceOf(static_cast<PaymentType>(type)));
}

// Hands over the notes as raw bytes, for the same reason as in requestText, and empties them, so
// each call returns just what came since the last one.
GAME(jbyteArray, takeNoteBytes)(JNIEnv* env, jclass) {
    const auto length = static_cast<jsize>(notes.size());
    const jbyteArray bytes = env->NewByteArray(length);
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(notes.data()));
    notes.clear();
    return bytes;
}

}  // namespace tavicard
