// The native methods of com.lumbera.lib.LBPaymentManager. They run the screens' code at once, so
// the Java side calls them on the frame thread.

#include "bridge/JavaDelegate.h"
#include "bridge/JavaRequests.h"
#include "bridge/JniSupport.h"
#include "bridge/PaymentManager.h"
#include "bridge/ValueTable.h"
#include "engine/core/Log.h"

// NATIVE(void, payDone) defines Java_com_lumbera_lib_LBPaymentManager_payDone, the name by which
// the VM finds the native method. The C linkage keeps the surrounding namespace out of the symbol.
#define NATIVE(Result, name) \
    extern "C" JNIEXPORT Result JNICALL Java_com_lumbera_lib_LBPaymentManager_##name

namespace tavicard {
namespace {

PaymentManager& platform() {
    return PaymentManager::getInstance();
}

// Reverses the conversion in JavaDelegate::toValue, which sends an enum to Java as its int, so the
// numbers on both sides must agree.
PaymentType paymentTypeFromType(int type) {
    return static_cast<PaymentType>(type);
}

}  // namespace

// Java may call this again with another object. The slots fetch the delegate at each call, so they
// follow the new one.
NATIVE(void, setDelegate)(JNIEnv* env, jclass, jobject delegate) {
    JavaDelegate::getInstance().set(env, delegate);
    sendRequestsToJava(platform());
    ValueTable::getInstance().load();
    engine::log("LBPaymentManager: setDelegate");
}

NATIVE(jstring, getValue)(JNIEnv* env, jclass, jint id) {
    // No LocalFrame is needed around the returned string: the VM releases a native method's local
    // references once it has returned to Java.
    return string2jstring(env, ValueTable::getInstance().get(id));
}

NATIVE(void, payDone)(JNIEnv*, jclass, jint type, jint result) {
    platform().process(paymentTypeFromType(type), result);
}

NATIVE(void, onProductPriceUpdated)(JNIEnv* env, jclass, jint type, jstring price) {
    // This only stores the price. No callback runs, so a screen sees the change when it next asks
    // priceOf.
    platform().onProductPriceUpdated(paymentTypeFromType(type), jstring2string(env, price));
}

NATIVE(void, processText)(JNIEnv* env, jclass, jstring text) {
    // The converted text is a temporary that dies when the call returns; a callback that needs it
    // later must copy it.
    platform().onTextReceived(jstring2string(env, text));
}

NATIVE(void, processBanner)(JNIEnv*, jclass) {
    platform().processBanner();
}

NATIVE(void, onServerCreated)(JNIEnv*, jclass, jboolean success) {
    // A jboolean is an unsigned byte, and any value but zero becomes true.
    platform().onServerCreated(success);
}

NATIVE(void, onServerJoined)(JNIEnv*, jclass, jboolean success) {
    platform().onServerJoined(success);
}

NATIVE(void, onDataReceived)(JNIEnv* env, jclass, jstring first, jstring second) {
    platform().onDataReceived(jstring2string(env, first), jstring2string(env, second));
}

NATIVE(void, onStateChanged)(JNIEnv* env, jclass, jstring text, jint state) {
    platform().onStateChanged(jstring2string(env, text), state);
}

NATIVE(void, onRewardReceived)(JNIEnv*, jclass) {
    platform().onRewardReceived();
}

NATIVE(void, onRewardedVideoReceived)(JNIEnv*, jclass) {
    platform().onRewardedVideoReceived();
}

NATIVE(void, onRewardedVideoFinished)(JNIEnv*, jclass) {
    platform().onRewardedVideoFinished();
}

NATIVE(void, onInterstitialFinished)(JNIEnv*, jclass) {
    platform().onInterstitialFinished();
}

NATIVE(void, onFacebookLoggedIn)(JNIEnv*, jclass, jboolean success) {
    platform().onFacebookLoggedIn(success);
}

NATIVE(void, onRemoteConfigIntUpdated)(JNIEnv*, jclass, jint key, jint value) {
    platform().onRemoteConfigIntUpdated(key, value);
}

}  // namespace tavicard
