/*
 * Tests when advertisements are requested and when each kind is due again. The hooks of
 * PaymentManager stand in for the platform: they answer from a row of the table and record the
 * kinds requested. The settings are the session's own object, so a stamp written by a test is the
 * one the manager reads.
 */
#include <set>

#include "bridge/PaymentManager.h"
#include "engine/core/Clock.h"
#include "platform/ADManager.h"
#include "state/Session.h"
#include "support/EngineTest.h"

namespace tavicard {
namespace {

constexpr double kNow = 1'700'000'000;

class ADManagerTest : public support::EngineTest {
protected:
    // With the time frozen, the age of a stamp is exact, so the tests can tell an age equal to the
    // interval from one a second longer.
    ADManagerTest() { engine::Clock::getInstance().freezeAt(kNow); }

    Settings& settings = Session::getInstance().settings;
    const ADManager& ads = ADManager::getInstance();
};

TEST_F(ADManagerTest, LoadsWhatIsMissingOnceTheServiceAndConsentAreReady) {
    // Fields left out mean that nothing is loaded or loading and that the service and consent are
    // ready. Two rows stand out: kind 0 is requested even while it is loading, and kind 10 is left
    // out when the last reward was 100 seconds ago.
    const struct Case {
        const char* name;
        std::vector<int> requested;
        std::set<int> loaded, loading;
        bool initialised = true, consented = true;
        double lastReward = 0;
    } cases[] = {
        {.name = "all missing", .requested = {10, 5, 0}},
        {.name = "no service", .initialised = false},
        {.name = "no consent", .consented = false},
        {.name = "all loaded", .loaded = {10, 5, 0}},
        {.name = "all loading", .requested = {0}, .loading = {10, 5, 0}},
        {.name = "recent reward", .requested = {5, 0}, .lastReward = kNow - 100},
    };
    PaymentManager& platform = PaymentManager::getInstance();
    for (const Case& test : cases) {
        std::vector<int> requested;
        // The hooks refer to locals of this pass, so they are set again for every row.
        platform.hasAdInitialized = [&] { return test.initialised; };
        platform.hasPrivacyChecked = [&] { return test.consented; };
        platform.hasBanner = [&](BannerType kind) { return test.loaded.contains(int(kind)); };
        platform.isBannerLoading = [&](BannerType kind) {
            return test.loading.contains(int(kind));
        };
        platform.loadBanner = [&](BannerType kind) { requested.push_back(int(kind)); };
        settings.rewarded_video_time = test.lastReward;
        ads.checkAndLoadVideoAds();
        EXPECT_EQ(requested, test.requested) << test.name;
    }
}

TEST_F(ADManagerTest, EachKindIsDueWhenMoreThanItsIntervalLiesBetweenNowAndItsStamp) {
    Session::getInstance().remoteConfig.catRewardedVideoInterval = 60;
    // The double& ties each row to the live setting, so assigning to stamp below changes what the
    // manager sees.
    const std::tuple<std::function<bool(const ADManager&)>, double&, int> kinds[] = {
        {&ADManager::canShowCatRewardedVideo, settings.rewarded_video_time, 60},
        {&ADManager::canShowInterstitial, settings.interstitial_time, 300},
        {&ADManager::canShowBuyChipsRewardedVideo, settings.buy_chips_rewarded_video_time, 28'800},
    };
    for (const auto& [isDue, stamp, interval] : kinds) {
        // For an interval of 60 the ages are 60, 61, -60 and -61; a negative age is a stamp in the
        // future. Only 61 and -61 are due, so a stamp set far ahead does not hold advertisements
        // back until that time comes.
        for (const int age : {interval, interval + 1, -interval, -interval - 1}) {
            stamp = kNow - age;
            EXPECT_EQ(isDue(ads), std::abs(age) != interval) << age;
        }
    }
}

}  // namespace
}  // namespace tavicard
