package com.lumbera.lib;

/** The natives that libtavicard.so exports. */
public final class LBPaymentManager {
    static {
        System.loadLibrary("tavicard");
    }

    private LBPaymentManager() {}

    public static native void setDelegate(Object delegate);
    public static native String getValue(int id);
    public static native void payDone(int type, int result);
    public static native void onProductPriceUpdated(int type, String price);
    public static native void processText(String text);
    public static native void processBanner();
    public static native void onServerCreated(boolean success);
    public static native void onServerJoined(boolean success);
    public static native void onDataReceived(String first, String second);
    public static native void onStateChanged(String text, int state);
    public static native void onRewardReceived();
    public static native void onRewardedVideoReceived();
    public static native void onRewardedVideoFinished();
    public static native void onInterstitialFinished();
    public static native void onFacebookLoggedIn(boolean success);
    public static native void onRemoteConfigIntUpdated(int key, int value);
}
