package com.lumbera.lib;

/** The methods that the game calls. It finds them by name and signature, on any object. */
public interface Delegate {
    void onPay(int type);
    void onFacebook();
    void onShowBanner2(int kind, int first, int second, int third);
    void onShowBanner(boolean shown);
    void onAppWall();
    boolean onIsOnline();
    boolean onInAppEnabled();
    void onInviteFriends();
    void onFinish();
    void onShare(String title, String text);
    void onRateUs();
    void onRequestText(String prompt);
    void onShareScreen(String title, String text);
    void onShowMore();
    void onShowAppLink();
    void onFeedback(String subject);
    void onLoadAnotherBanner();
    void onCreateServer(String text);
    void onDestroyServer();
    void onJoinServer(String text);
    boolean onSendServer(String text);
    void onLeaveServer();
    boolean onSendClient(String first, String second);
    boolean onSendAllClients(String text);
    void onKeepAwake(boolean awake);
    boolean onHasBanner(int kind);
    boolean onIsBannerLoading(int kind);
    boolean onHasPrivacyChecked();
    boolean onHasAdInitialized();
    boolean onIsInEuropeanEconomicArea();
    void onShowPrivacyForm();
    void onTrackEvent(String name);
    void onTrackEventWithParameter(String name, String value);
    void onEarnVirtualCurrency(long amount);
    void onSpendVirtualCurrency(String item, long amount);
    void onLevelUp(String name, int level);
    void onPostScore(String name, int level, long score);
    void onLoadBanner(int kind);
    void onSetAudience(int audience);
    void onOpenLink(String url);
    void onLoginFacebook();
    String onGetFacebookId();
    void onSetUpPayment();
}
