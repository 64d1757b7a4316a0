package com.lumbera.lib;

import static java.nio.charset.StandardCharsets.ISO_8859_1;
import static java.nio.charset.StandardCharsets.UTF_8;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** Both directions of the bridge, in a real VM. The first failure ends the run. */
public final class BridgeTest {
    private static final String DELEGATE_SET = "LBPaymentManager: setDelegate\n";
    private static final String NO_ID = "LBPaymentManager: onGetFacebookId(G)\n";
    private static final String WORLD_TEXT = "é 二十一点 \0 🂡😀";

    private static final String EVERY_REQUEST = """
            onSetUpPayment
            onPay[8]
            onSetAudience[1]
            onLoadBanner[4]
            onLoadAnotherBanner
            onShowBanner2[10, 0, 0, 0]
            onShowBanner2[1, 2, -2, 4]
            onShowBanner[false]
            onAppWall
            onShowPrivacyForm
            onTrackEvent[event]
            onTrackEventWithParameter[event, value]
            onEarnVirtualCurrency[5000000000]
            onSpendVirtualCurrency[avatar, -6000000000]
            onLevelUp[level, 3]
            onPostScore[board, -4, 7000000000]
            onShare[title, text]
            onShareScreen[screen, caption]
            onInviteFriends
            onRateUs
            onFeedback[subject]
            onShowMore
            onShowAppLink
            onOpenLink[https://example.org]
            onFacebook
            onLoginFacebook
            onCreateServer[host]
            onDestroyServer
            onJoinServer[guest]
            onLeaveServer
            onRequestText[prompt]
            onKeepAwake[true]
            onFinish
            onInAppEnabled
            onHasAdInitialized
            onIsBannerLoading[5]
            onHasBanner[11]
            onHasPrivacyChecked
            onIsInEuropeanEconomicArea
            onSendServer[up]
            onSendClient[guest, down]
            onSendAllClients[all]
            onIsOnline
            onGetFacebookId
            """;

    private BridgeTest() {}

    public static void main(String[] arguments) {
        List<Runnable> tests = List.of(
                BridgeTest::everyNativeReachesItsCallback,
                BridgeTest::valuesAreKnownOnceTheDelegateIsSet,
                BridgeTest::everyRequestReachesItsMethod,
                BridgeTest::falseAndNullAnswersArrive,
                BridgeTest::missingMethodsGiveTheDefaults,
                BridgeTest::throwingMethodsGiveTheDefaults,
                BridgeTest::anyBytesArriveAsAString,
                BridgeTest::aDelegateMayAnswerAtOnce,
                BridgeTest::aNativeThreadIsAttached,
                BridgeTest::nothingIsKeptAlive);
        for (Runnable test : tests) {
            Game.launch();
            test.run();
        }
    }

    private static void everyNativeReachesItsCallback() {
        LBPaymentManager.payDone(8, 0);
        LBPaymentManager.payDone(5, 1);
        LBPaymentManager.processText(null);
        LBPaymentManager.processText(WORLD_TEXT);
        LBPaymentManager.processBanner();
        LBPaymentManager.onServerCreated(true);
        LBPaymentManager.onServerJoined(false);
        LBPaymentManager.onDataReceived("peer", "");
        LBPaymentManager.onStateChanged("peer", -3);
        LBPaymentManager.onRewardReceived();
        LBPaymentManager.onRewardedVideoReceived();
        LBPaymentManager.onRewardedVideoFinished();
        LBPaymentManager.onInterstitialFinished();
        LBPaymentManager.onFacebookLoggedIn(true);
        LBPaymentManager.onRemoteConfigIntUpdated(2, 900);
        LBPaymentManager.onProductPriceUpdated(9, "1,99 €");
        Game.notePrice(9);
        expect(Game.takeNotes(), """
                payment <8> <0>
                save
                payment <5> <1>
                text <>
                text <%s>
                banner
                created <true>
                joined <false>
                data <peer> <>
                state <peer> <-3>
                reward
                video loaded
                video closed
                interstitial closed
                logged in <true>
                config <2> <900>
                price <1,99 €>
                """.formatted(WORLD_TEXT));
    }

    private static void valuesAreKnownOnceTheDelegateIsSet() {
        expect(LBPaymentManager.getValue(7), "");
        LBPaymentManager.setDelegate(new Object());
        expect(LBPaymentManager.getValue(7), "test-app~0000000000");
        expect(LBPaymentManager.getValue(-1), "");
    }

    private static void everyRequestReachesItsMethod() {
        var delegate = RecordingDelegate.install(true, WORLD_TEXT);
        Game.requestEverything();
        expect(delegate.calls(), EVERY_REQUEST);
        expect(Game.takeNotes(), DELEGATE_SET + """
                store
                ads
                loading
                loaded
                privacy
                europe
                sent up
                sent down
                sent to all
                online
                id <%s>
                """.formatted(WORLD_TEXT));
    }

    private static void falseAndNullAnswersArrive() {
        RecordingDelegate.install(false, null);
        Game.requestEverything();
        expect(Game.takeNotes(), DELEGATE_SET);
    }

    private static void missingMethodsGiveTheDefaults() {
        for (Object delegate : new Object[] {new Object(), null}) {
            LBPaymentManager.setDelegate(delegate);
            Game.requestEverything();
            expect(Game.takeNotes(), DELEGATE_SET + NO_ID);
        }
    }

    private static void throwingMethodsGiveTheDefaults() {
        var delegate = RecordingDelegate.install(method -> {
            throw new IllegalStateException(method.getName());
        });
        Game.requestEverything();
        expect(delegate.calls(), EVERY_REQUEST);
        String complaints =
                EVERY_REQUEST.replaceAll("(on\\w+).*", "LBPaymentManager: $1 threw an exception");
        expect(Game.takeNotes(), DELEGATE_SET + complaints + NO_ID);
    }

    private static void anyBytesArriveAsAString() {
        expectPrompt(new byte[0], "");
        expectPrompt(WORLD_TEXT.getBytes(UTF_8), WORLD_TEXT);
        // A stray byte, and an emoji that was cut short.
        expectPrompt("a\377b\360\237".getBytes(ISO_8859_1), "a\ufffdb\ufffd\ufffd");
    }

    private static void expectPrompt(byte[] sent, String received) {
        var delegate = RecordingDelegate.install(false, null);
        Game.requestText(sent);
        expect(delegate.calls(), "onRequestText[" + received + "]\n");
    }

    private static void aDelegateMayAnswerAtOnce() {
        RecordingDelegate.install(method -> {
            LBPaymentManager.processText("Ada");
            return null;
        });
        Game.requestText("Your name?".getBytes(UTF_8));
        expect(Game.takeNotes(), DELEGATE_SET + "text <Ada>\n");
    }

    private static void aNativeThreadIsAttached() {
        var delegate = RecordingDelegate.install(false, null);
        Game.requestFromNativeThread();
        expect(delegate.calls(), "onRateUs\n");
    }

    private static void nothingIsKeptAlive() {
        var watcher = new Watcher();
        LBPaymentManager.setDelegate(watcher.watch(new Object()));
        LBPaymentManager.setDelegate(watcher);
        Game.passTextsThenFinish();
        expect(watcher.verdict, "0 of 3 alive");
    }

    /** Counts what the collector cannot take while the game's native call is still running. */
    private static final class Watcher {
        private final List<WeakReference<Object>> watched = new ArrayList<>();
        String verdict;

        <T> T watch(T object) {
            watched.add(new WeakReference<>(object));
            return object;
        }

        String onGetFacebookId() {
            return watch(new String("id"));
        }

        void onTrackEvent(String name) {
            watch(name);
        }

        void onFinish() {
            System.gc();
            long alive = watched.stream().filter(reference -> reference.get() != null).count();
            verdict = alive + " of " + watched.size() + " alive";
        }
    }

    private static void expect(String actual, String expected) {
        if (!expected.equals(actual)) {
            throw new AssertionError("expected:\n" + expected + "\nbut got:\n" + actual);
        }
    }
}
