#include "bridge/PaymentManager.h"
#include "desktop/DesktopHost.h"
#include "desktop/Overlay.h"
#include "desktop/TextPrompt.h"
#include "engine/scene/Director.h"
#include "platform/AdvertisementPopup.h"
#include "platform/BuyManager.h"
#include "state/Session.h"
#include "support/GameTest.h"
#include "widgets/PopupPresenter.h"

namespace tavicard {
namespace {

using namespace testing;

class DesktopHostTest : public support::GameTest {
protected:
    DesktopHostTest() {
        launchToMenu();
        platform().textReceivedCallback = [this](const std::string& text) {
            heard.push_back(text);
        };
    }

    static PaymentManager& platform() { return PaymentManager::getInstance(); }
    static engine::Input& input() { return engine::director().input(); }
    static std::int64_t balance() { return Session::getInstance().player.balance; }

    // Makes a callback that notes its own name; it refers to the fixture and must not outlive it.
    std::function<void()> noting(const std::string& what) {
        return [this, what] { heard.push_back(what); };
    }

    std::vector<std::string> heard;
};

TEST_F(DesktopHostTest, ThePromptTakesTypedAndPastedText) {
    platform().requestText("Your name");
    EXPECT_TRUE(showsText("Your name"));
    // Backspace on an empty prompt has to be harmless.
    input().keyReleased(KeyCode::Backspace);
    input().textEntered(" Zoë ");
    input().textEntered("李\t明😀");
    input().keyReleased(KeyCode::Backspace);
    input().textEntered(" \r\n");
    // The blanks at both ends, the tab and the line break are gone, and one backspace took the
    // whole emoji, not one of its bytes.
    EXPECT_TRUE(showsText("Zoë 李明"));
    press("yes_button");
    EXPECT_THAT(heard, ElementsAre("Zoë 李明"));
    EXPECT_FALSE(shows("host_panel"));

    platform().requestText("Code");
    ASSERT_TRUE(driver().text(std::string(5000, 'x')));
    // Input beyond the limit is cut off, while the prompt still accepts the rest.
    EXPECT_EQ(heard.back(), std::string(TextPrompt::kMaxCharacters, 'x'));
}

TEST_F(DesktopHostTest, ADeclinedPromptTellsNobodyAndShieldsTheScreenBelow) {
    platform().requestText("Code");
    input().textEntered("secret");
    // The settings button lies under the prompt. The press must not open its popup, and the back
    // key must close the prompt alone.
    pressAndSettle("settings_button");
    driver().back();
    settle();
    EXPECT_FALSE(shows("host_panel"));
    EXPECT_FALSE(shows("popup")) << "the tap or the back key reached the menu";

    platform().requestText("Code");
    press("no_button");
    EXPECT_THAT(heard, IsEmpty());
    // No prompt is open any more, so there is nothing to take the text.
    EXPECT_FALSE(driver().text("too late"));
}

TEST_F(DesktopHostTest, TheStoreSaysItIsADemoAndCreditsOnlyAYes) {
    const std::int64_t before = balance();
    const auto listening = engine::listen(BuyManager::ON_PAYMENT_DONE, [this](const auto& event) {
        heard.emplace_back(event.data[0] ? "paid" : "failed");
    });

    BuyManager::getInstance().buy(PaymentType::Chips5M);
    EXPECT_THAT(texts(), IsSupersetOf({"Demo store", "Take $5,000,000 in chips?"}));
    press("no_button");
    EXPECT_EQ(balance(), before);

    BuyManager::getInstance().buy(PaymentType::Chips5M);
    press("yes_button");
    EXPECT_EQ(balance(), before + 5'000'000);
    // A refusal is announced too, as a failed payment, so the buyer's side hears one event for
    // each purchase.
    EXPECT_THAT(heard, ElementsAre("failed", "paid"));
}

TEST_F(DesktopHostTest, PricesAndNotesFollowTheLanguage) {
    EXPECT_EQ(platform().priceOf(PaymentType::Chips1M), "Demo $0");
    Session::getInstance().settings.language = Settings::Language::TraditionalChinese;
    // Prices are read again only after the change of language has settled.
    settle();
    EXPECT_EQ(platform().priceOf(PaymentType::Chips2500M), "示範 $0");
    platform().rateUs();
    EXPECT_TRUE(showsText("無法評分"));
}

TEST_F(DesktopHostTest, AVideoRewardsOnlyThoseWhoWatchToTheEnd) {
    platform().rewardReceivedCallback = noting("reward");
    platform().rewardedVideoFinishedCallback = noting("finished");

    platform().showBanner(BannerType::MenuRewardedVideo);
    // Enter must not cut the video short.
    input().keyReleased(KeyCode::Enter);
    // The two waits lie on either side of three seconds: at 2.9 the countdown still shows 1, at
    // 3.1 the reward has come, before the end is announced.
    wait(2.9);
    EXPECT_TRUE(showsText("Your reward comes in 1"));
    EXPECT_THAT(heard, IsEmpty());
    wait(0.2);
    EXPECT_THAT(heard, ElementsAre("reward", "finished"));
    EXPECT_FALSE(shows("host_card"));

    heard.clear();
    platform().showBanner(BannerType::ShopRewardedVideo);
    wait(2);
    driver().back();
    // Waits well past the full length, to show that a video left after two seconds brings no late
    // reward.
    wait(5);
    EXPECT_THAT(heard, ElementsAre("finished"));
}

TEST_F(DesktopHostTest, TheHouseCardLivesAndDiesWithItsPopup) {
    // This presenter is local to the test, so its popups have to be done before the function ends.
    PopupPresenter popups(*engine::director().runningScene()->layer(), PopupPresenter::Over::Popup);
    Popup* popup = popups.open<AdvertisementPopup>(1, popups.closer());
    settle();
    EXPECT_TRUE(shows("host_card"));
    popups.closeLayer(*popup, PopupPresenter::Close::AtOnce);
    EXPECT_FALSE(shows("host_card"));

    // Tag 1 is free again at once, because the close before it had no animation.
    popups.open<AdvertisementPopup>(1, popups.closer());
    settle();
    press("next_button");
    // Checked before settling: the card goes when the close starts, not when its animation ends.
    EXPECT_FALSE(shows("host_card"));
    // Lets the animated close finish while the presenter still exists.
    settle();
}

TEST_F(DesktopHostTest, NobodyWaitsForAnAdvertisementOrALogIn) {
    platform().bannerCallback = noting("banner");
    platform().facebookLoggedInCallback = [this](bool in) {
        heard.emplace_back(in ? "in" : "out");
    };
    platform().showBanner(BannerType::PopupFallback);
    platform().showBanner(BannerType::Scene);
    platform().loginFacebook();
    // Callers may rely on the answers coming later, never from within their own call.
    EXPECT_THAT(heard, IsEmpty()) << "answered inside the request";
    wait(0.05);
    // Two banners were asked for but only one answer is expected; its order relative to the login
    // is left open.
    EXPECT_THAT(heard, UnorderedElementsAre("banner", "out"));
    EXPECT_FALSE(shows("host_card"));

    launch();
    waitForScene("MainScene", 2.5);
}

TEST_F(DesktopHostTest, ANoteReplacesTheLastLetsTouchesThroughAndFades) {
    platform().share("title", "text");
    platform().feedback("subject");
    // The second request takes the place of the first note, so one is left.
    EXPECT_THAT(pictures("host_toast"), SizeIs(1));
    EXPECT_TRUE(showsText("Feedback is not available here"));
    // Pressed while the note is still up, to show that it holds back no touch.
    pressAndSettle("settings_button");
    EXPECT_TRUE(shows("popup"));
    wait(3);
    EXPECT_FALSE(shows("host_toast"));
}

TEST_F(DesktopHostTest, OnlyWebAddressesReachTheBrowser) {
    // Replaces the host with one whose opener only notes the address and reports success, so no
    // real browser starts.
    Overlay::show<DesktopHost>([this](const std::string& url) {
        heard.push_back(url);
        return true;
    });
    platform().openLink("https://blog.example/post.html");
    EXPECT_FALSE(shows("host_toast"));
    for (const char* link : {"/2019/post.html", "file:///etc/passwd", "--help"}) {
        platform().openLink(link);
        EXPECT_TRUE(showsText("This link is not available here")) << link;
        // Lets the note fade, so that the next round cannot pass on the text of this one.
        wait(3);
    }
    // The refused links were answered with a note and did not reach the opener.
    EXPECT_THAT(heard, ElementsAre("https://blog.example/post.html"));
}

}  // namespace
}  // namespace tavicard
