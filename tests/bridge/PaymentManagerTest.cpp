/*
 * Checks how the payment bridge behaves towards a platform and a screen that may or may not be
 * listening. The tests set its callbacks on the shared instance, call it as the platform would and
 * look at the answers or the order of the calls.
 */
#include <gmock/gmock.h>

#include "bridge/PaymentManager.h"
#include "support/EngineTest.h"

namespace tavicard {
namespace {

using testing::ElementsAre;

class PaymentManagerTest : public support::EngineTest {
protected:
    static PaymentManager& platform() { return PaymentManager::getInstance(); }
};

// No callback is set here, so each request and each late answer has to pass without effect.
TEST_F(PaymentManagerTest, RunsWithNoPlatformAndNoScreen) {
    platform().showBanner(BannerType::Scene);
    platform().pay(PaymentType::Chips1M);
    platform().process(PaymentType::Diamond, PaymentManager::kPaymentSucceeded);
    platform().onTextReceived("too late");

    EXPECT_FALSE(platform().hasBanner(BannerType::MenuRewardedVideo));
    EXPECT_EQ(platform().getFacebookId(), "");
}

// With no one to ask, the answer is yes.
TEST_F(PaymentManagerTest, TrackingIsEnabledUnlessThePlatformRefuses) {
    EXPECT_TRUE(platform().isTrackingEnabled());
    platform().isTrackingEnabledRequest = [] { return false; };
    EXPECT_FALSE(platform().isTrackingEnabled());
}

// Records both callbacks in one list, which makes their order visible.
TEST_F(PaymentManagerTest, SavesOnlyBeforeAnnouncingABoughtDiamond) {
    std::vector<std::string> steps;
    platform().saveCallback = [&] { steps.emplace_back("save"); };
    platform().paymentResultCallback = [&](PaymentType type, int result) {
        steps.push_back(std::to_string(static_cast<int>(type)) + ":" + std::to_string(result));
    };

    platform().process(PaymentType::Diamond, 0);
    platform().process(PaymentType::Diamond, 2);
    platform().process(PaymentType::Chips1M, 1);
    platform().process(PaymentType::Diamond, 1);

    // 5 is the diamond and 8 the chips. Only the diamond with result 1 is preceded by a save.
    EXPECT_THAT(steps, ElementsAre("5:0", "5:2", "8:1", "save", "5:1"));
}

TEST_F(PaymentManagerTest, KeepsTheLatestPriceOfEachProduct) {
    platform().onProductPriceUpdated(PaymentType::Chips5M, "$1.99");
    platform().onProductPriceUpdated(PaymentType::Chips5M, "$2.99");

    EXPECT_EQ(platform().priceOf(PaymentType::Chips5M), "$2.99");
    EXPECT_EQ(platform().priceOf(PaymentType::Chips1M), "");
    // Asked after priceOf(), this shows that looking up an unknown price adds no entry.
    EXPECT_EQ(platform().priceMap.size(), 1u);
}

}  // namespace
}  // namespace tavicard
