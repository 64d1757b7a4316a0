/*
 * Tests when the advertisement popup offers its next button and which advertisement follows the
 * press. The fake platform holds the kinds that count as loaded and logs each request as text, so
 * the tests compare both the requests and their order. Loaded kinds have to be set before the step
 * that looks at them: the opening of the popup or the press.
 */
#include "engine/core/Clock.h"
#include "platform/AdvertisementPopup.h"
#include "state/Session.h"
#include "state/SettingsManager.h"
#include "support/FakePlatform.h"
#include "support/WidgetTest.h"

namespace tavicard {
namespace {

using support::FakePlatform;
using testing::ElementsAre;

class AdvertisementPopupTest : public support::WidgetTest {
protected:
    FakePlatform& platform = FakePlatform::install();
};

TEST_F(AdvertisementPopupTest, OffersNextAtOnceWhenAnAdvertisementIsLoaded) {
    platform.loaded = {BannerType::Popup};
    show(make<AdvertisementPopup>());
    EXPECT_FALSE(showsText("Synchronizing"));
    wait(0.05);
    press("next_button");
    EXPECT_THAT(reports, ElementsAre(AdvertisementPopup::kNext));
    EXPECT_THAT(platform.takeRequests(), ElementsAre("track ask_rewarded_video", "show 0", "hide",
                                                     "track rewarded_video_event=0"));
}

TEST_F(AdvertisementPopupTest, WaitsTwoSecondsFromTheReportOrTenInAll) {
    // The report comes after 3 seconds and the button 2 seconds later, at 5. Without a report the
    // button comes at 10.
    for (const bool reported : {true, false}) {
        const double opened = engine::now();
        show(make<AdvertisementPopup>());
        EXPECT_THAT(platform.takeRequests(), testing::Contains("show 1"));
        wait(3);
        EXPECT_TRUE(showsText("Synchronizing") && spins());
        if (reported) PaymentManager::getInstance().processBanner();

        waitFor("next_button");
        EXPECT_NEAR(engine::now() - opened, reported ? 5 : 10, 0.1);
        EXPECT_FALSE(showsText("Synchronizing") || spins());
        clearStage();
        // The popup must take its callback back when it goes, or a later report would be sent to a
        // popup that no longer exists.
        EXPECT_FALSE(PaymentManager::getInstance().bannerCallback);
    }
}

TEST_F(AdvertisementPopupTest, NextBringsAClosingAdvertisementWhenOneIsDue) {
    using enum BannerType;
    // After 100 seconds it is too early unless the interval is ignored; after 400 it is due. With
    // both kinds loaded Interstitial is preferred (show 5), and PopupClosing is the fallback (show
    // 3).
    const struct Case {
        double sinceLast;
        bool ignoreInterval;
        std::set<BannerType> loaded;
        std::string shown;
    } cases[] = {
        {100, false, {Interstitial, PopupClosing}, ""},
        {100, true, {Interstitial}, "show 5"},
        {400, false, {Interstitial, PopupClosing}, "show 5"},
        {400, false, {PopupClosing}, "show 3"},
        {400, false, {}, ""},
    };
    Session& session = Session::getInstance();
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        platform.loaded = {BannerType::Popup};
        show(make<AdvertisementPopup>()).ignoreInterstitialInterval = test.ignoreInterval;
        waitFor("next_button");
        // The loaded kinds are swapped only after the button has appeared, and the log is emptied,
        // so what is read below comes from the press alone.
        platform.loaded = test.loaded;
        platform.takeRequests();
        session.justWatchedAdvert = false;
        session.settings.interstitial_time = engine::now() - test.sinceLast;
        session.save();

        press("next_button");
        const auto requests = platform.takeRequests();
        // A closing advertisement makes three requests with its show in the middle. Any other
        // number is taken to mean that none was shown.
        EXPECT_EQ(requests.size() == 3 ? requests[1] : "", test.shown);
        EXPECT_EQ(session.justWatchedAdvert, !test.shown.empty());
        // Reading the settings back from storage checks that the new stamp was saved. Only the
        // Interstitial renews it; after "show 3" the stamp stays 400 seconds old.
        SettingsManager::getInstance().load();
        session.load();
        EXPECT_EQ(engine::secondsFrom(session.settings.interstitial_time) < 1,
                  test.shown == "show 5");
    }
}

}  // namespace
}  // namespace tavicard
