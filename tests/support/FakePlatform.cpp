/*
 * Replaces the platform's callbacks with fakes. Questions are answered from the fake's fields at
 * the time of the call, so a test can change them after installing. Orders are written down as
 * short texts, in the order in which they come.
 */
#include "support/FakePlatform.h"

#include <fmt/core.h>

namespace support {

FakePlatform& FakePlatform::install() {
    using tavicard::BannerType;
    auto& platform = tavicard::PaymentManager::getInstance();
    FakePlatform& fake = getInstance();

    platform.hasPrivacyChecked = [&fake] { return fake.ready; };
    platform.hasAdInitialized = [&fake] { return fake.ready; };
    platform.isInEuropeanEconomicArea = [&fake] { return fake.inEurope; };
    platform.hasBanner = [&fake](BannerType kind) { return fake.loaded.contains(kind); };

    // The pattern is filled in when the callback is called. Surplus arguments are ignored by fmt,
    // so "hide" fits a callback with any parameters.
    const auto withTexts = [&fake](const char* pattern) {
        return [&fake, pattern](auto... texts) {
            fake.requests_.push_back(fmt::format(fmt::runtime(pattern), texts...));
        };
    };
    // Notes only the first argument, as an integer, which makes an enum printable: a kind with the
    // value 2 is noted as "load 2".
    const auto withNumber = [withTexts](const char* pattern) {
        return
            [note = withTexts(pattern)](auto number, auto...) { note(static_cast<int>(number)); };
    };
    platform.loadBanner = withNumber("load {}");
    platform.showBannerRequest = withNumber("show {}");
    platform.setAudience = withNumber("audience {}");
    platform.hideBanner = withTexts("hide");
    platform.trackEvent = withTexts("track {}");
    platform.trackEventWithParameter = withTexts("track {}={}");
    platform.openLink = withTexts("link {}");
    platform.share = withTexts("share");
    platform.rateUs = withTexts("rate");
    platform.feedback = withTexts("feedback");
    platform.showMore = withTexts("more apps");
    platform.showPrivacyForm = withTexts("privacy form");
    platform.requestText = withTexts("text");
    platform.finish = withTexts("finish");
    return fake;
}

}  // namespace support
