/*
 * Tests the chip shop: purchases, coupons and the free chips for watching a video. The fixture
 * launches the game with a known balance, opens the shop from the menu and presses by position
 * where a row or corner has to be hit. Money is followed from the platform's or the server's
 * answer to the player's balance, also when that answer comes after the shop has closed. Hooks on
 * the platform replace paying and the offer of a video where a test needs to control them.
 */
#include "engine/core/Clock.h"
#include "social/SocialTest.h"

namespace tavicard {
namespace {

using support::FakeHttp;
using testing::ElementsAre;

constexpr std::int64_t kChips = 20'000;
// The cap on a balance. It lies below the largest 64-bit value, about 9.22e18, so two balances at
// the cap can still be added without overflow.
constexpr std::int64_t kMostChips = 4'000'000'000'000'000'000;

class ShopTest : public SocialTest {
protected:
    void openShop(std::int64_t balance = kChips) {
        launchWithChips(balance);
        pressAndSettle("buy_button");
    }

    void openShopWithFreeRow(std::int64_t balance = kChips) {
        launchWithChips(balance);
        // The row is hidden unless this is cleared, and it has to be cleared before the shop
        // opens.
        Session::getInstance().settings.freeChipsRowHidden = false;
        pressAndSettle("add_button");
    }

    bool isOpen() const { return shows("buy_chips_title"); }

    void pressButtonBeside(std::string_view pack) {
        // The pack's picture gives the height of its row, and the fixed x lies in the column of
        // buttons.
        driver().tap({496, pictures(pack).at(0).centre.y});
    }

    void enterCoupon(const std::string& code) {
        const Rect seen = engine::visibleRect();
        // The coupon button is found from the visible area, 10 units in from its top left corner,
        // so this works on any screen shape.
        driver().tap({seen.left() + 10, seen.top() - 10});
        settle();
        ASSERT_TRUE(driver().text(code));
    }
};

TEST_F(ShopTest, EachRowShowsItsPriceAndBuysItsProduct) {
    launchToMenu();
    std::vector<int> bought;
    // The hook records the purchase and never answers it, which is why the spinner still runs at
    // the end.
    platform().pay = [&](PaymentType type) { bought.push_back(static_cast<int>(type)); };
    platform().priceMap = {{PaymentType::Chips1M, "$0.99"}, {PaymentType::Chips2500M, "$99.99"}};
    pressAndSettle("add_button");

    EXPECT_FALSE(shows("tier_0_chips"));
    EXPECT_TRUE(showsText("$0.99") && showsText("$99.99"));
    for (const int dollars : {1, 3, 10, 20, 50, 100})
        pressButtonBeside("tier_" + std::to_string(dollars) + "_chips");
    EXPECT_THAT(bought, ElementsAre(8, 9, 10, 11, 12, 13));
    EXPECT_TRUE(spins());
}

TEST_F(ShopTest, ACancelledPurchaseKeepsItOpenAndAPaidOneClosesIt) {
    openShop();
    pressButtonBeside("tier_3_chips");
    settle();
    // With no pay hook set, the purchase asks a question, and its two buttons decide the outcome.
    pressAndSettle("no_button");
    EXPECT_TRUE(isOpen());
    EXPECT_FALSE(spins());
    EXPECT_EQ(user().balance, kChips);

    pressButtonBeside("tier_3_chips");
    settle();
    press("yes_button");
    wait(0.3);
    EXPECT_TRUE(showsText("$5,020,000"));  // The header does not wait for the shop to be gone.
    settle();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(savedUser().balance, 5'020'000);
}

TEST_F(ShopTest, ACouponPaysOnceAndEveryAnswerClosesTheShop) {
    launchWithChips(kChips);
    scoreStore().addCoupon("WELCOME", 5'000);
    // The game is launched once for all four codes, so the balance carries over: 20,000 + 5,000
    // after the first, and the same 25,000 after the repeated, the unknown and the empty one.
    for (const char* code : {"WELCOME", "WELCOME", "unknown", ""}) {
        pressAndSettle("buy_button");
        enterCoupon(code);
        wait(1);
        EXPECT_FALSE(isOpen()) << code;
        EXPECT_EQ(savedUser().balance, 25'000) << code;
    }
}

TEST_F(ShopTest, TheCouponButtonIsOnTheScreensCornerOnEveryShape) {
    for (const Size screen : {support::kSquatScreen, support::kUsualScreen, support::kTallScreen}) {
        SCOPED_TRACE(screen.width);
        launchToMenu({}, screen);
        pressAndSettle("buy_button");
        // An empty code closes the shop too, so a closed shop proves that the tap hit the button.
        enterCoupon("");
        wait(1);
        EXPECT_FALSE(isOpen());
    }
}

TEST_F(ShopTest, ACouponNeitherTakesChipsNorOverflows) {
    // A negative amount leaves the 20,000 as they were. The largest 64-bit amount would overflow
    // when added to them, and ends at the cap instead.
    for (const auto& [amount, balance] :
         {std::pair{"-5000", kChips}, {"9223372036854775807", kMostChips}}) {
        openShop();
        FakeHttp::install().answerAll(FakeHttp::reply(std::string("{\"amount\":") + amount + "}"));
        enterCoupon("X");
        wait(1);
        EXPECT_EQ(user().balance, balance);
    }
}

TEST_F(ShopTest, AnswersThatComeAfterClosingReachNoShopButAreStillPaid) {
    openShop();
    // Leaves the purchase open, so that its result can be delivered by hand after the shop has
    // gone.
    platform().pay = [](PaymentType) {};
    FakeHttp& network = FakeHttp::install();
    network.holdAll();
    pressButtonBeside("tier_1_chips");
    enterCoupon("LATE");
    press("back_button");
    settle();
    ASSERT_FALSE(isOpen());

    network.answerAll(FakeHttp::reply(R"({"amount":5000})"));
    platform().process(PaymentType::Chips1M, PaymentManager::kPaymentSucceeded);
    settle();
    // The coupon's 5,000 and the purchase's 1,000,000 are both paid.
    EXPECT_EQ(user().balance, kChips + 1'005'000);
}

TEST_F(ShopTest, ARewardOnShowIsPaidWhenALatePurchaseClosesTheShop) {
    openShop();
    platform().onRewardReceived();
    platform().process(PaymentType::Chips1M, PaymentManager::kPaymentSucceeded);
    settle();
    EXPECT_FALSE(isOpen());
    // 100,000 for the reward and 1,000,000 for the purchase, although nobody pressed the button on
    // the reward message.
    EXPECT_EQ(user().balance, kChips + 1'100'000);
}

TEST_F(ShopTest, TheFreeChipsArePaidOnceAndThenCountDown) {
    openShopWithFreeRow();
    std::vector<std::int64_t> earned;
    platform().earnVirtualCurrency = [&](std::int64_t chips) { earned.push_back(chips); };
    press("buy_tier_0_button");
    waitUntil([&] { return showsText("Thanks for watching"); });
    settle();
    // The position is noted first, as the button may be gone after one tap. The other two taps
    // must not pay again.
    const engine::Vec2 button = pictures("back_button").back().centre;
    for (int i = 0; i < 3; ++i) driver().tap(button);
    settle();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(savedUser().balance, kChips + 100'000);
    EXPECT_THAT(earned, ElementsAre(100'000));

    pressAndSettle("buy_button");
    EXPECT_FALSE(shows("buy_tier_0_button"));
    // The wait is 8 hours from the reward, less the two seconds or so that the steps above take.
    // Adding or removing a pause before this line shifts the expected time.
    EXPECT_TRUE(showsText("07:59:58"));
    wait(2);
    EXPECT_TRUE(showsText("07:59:56"));
}

TEST_F(ShopTest, TheFreeChipsStopAtTheLargestBalance) {
    // One chip below the cap, so nearly all of the 100,000 is cut off.
    openShopWithFreeRow(kMostChips - 1);
    platform().onRewardReceived();
    settle();
    pressAndSettle("back_button");
    EXPECT_EQ(user().balance, kMostChips);
}

TEST_F(ShopTest, TheFreeRowSaysWhyItPlaysNoVideo) {
    openShopWithFreeRow();
    platform().hasBanner = [](BannerType kind) { return kind != BannerType::ShopRewardedVideo; };
    pressAndSettle("buy_tier_0_button");
    EXPECT_TRUE(showsText("no reward video"));
    pressAndSettle("back_button");

    // A clock that was set back counts by its distance.
    Session::getInstance().settings.buy_chips_rewarded_video_time = engine::now() + 3'599.5;
    // The stored time is about 3,599.5 seconds away, which leaves 28,800 - 3,599.5 = 25,200.5
    // seconds of the 8 hours, shown as 07:00:00.
    pressButtonBeside("tier_0_chips");
    settle();
    EXPECT_TRUE(showsText("ready in\n\n07:00:00"));
}

}  // namespace
}  // namespace tavicard
