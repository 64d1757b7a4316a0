/*
 * Steps the finish layer through its three pages while the shared payment manager's banner calls
 * are replaced by recorders. A page shows a spinner until a banner is processed or three seconds
 * pass, then offers its next button.
 */
#include "bridge/PaymentManager.h"
#include "support/WidgetTest.h"
#include "table/FinishLayer.h"

namespace tavicard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class FinishLayerTest : public support::WidgetTest {
protected:
    FinishLayerTest() {
        platform.showBannerRequest = [this](float kind, float, float, float) {
            kinds.push_back(kind);
        };
        platform.hideBanner = [this] { ++hidden; };
    }

    // Spinner and next button must exclude each other, so one answer describes both.
    bool isWaiting() {
        EXPECT_NE(spins(), canPress("next_button"));
        return spins();
    }

    PaymentManager& platform = PaymentManager::getInstance();
    std::vector<float> kinds;
    int hidden = 0;
};

TEST_F(FinishLayerTest, RunsThroughThreePagesBeforeTheOwnerHears) {
    show(FinishLayer::create());
    for (const char* text : {"(remaining:2)", "(remaining:1)", "Thank you"}) {
        EXPECT_TRUE(showsText(text));
        EXPECT_TRUE(isWaiting());
        EXPECT_THAT(reports, IsEmpty());
        EXPECT_EQ(hidden, 0);
        platform.processBanner();
        EXPECT_FALSE(isWaiting());
        press("next_button");
    }
    EXPECT_THAT(kinds, ElementsAre(0, 1, 0));
    EXPECT_EQ(hidden, 1);
    EXPECT_THAT(reports, SizeIs(1));
}

TEST_F(FinishLayerTest, EachPageWaitsThreeSecondsForAnAdvertisementThatNeverComes) {
    FinishLayer& layer = show(FinishLayer::create());
    for (int page = 1; page <= 2; ++page) {
        wait(2.9);
        EXPECT_TRUE(isWaiting());
        wait(0.2);
        EXPECT_FALSE(isWaiting());
        press("next_button");
    }
    // The third page is still waiting here. The manager is a singleton that outlives the layer, so
    // removal must clear the pending callback.
    layer.removeFromParent();
    EXPECT_FALSE(platform.bannerCallback);
}

}  // namespace
}  // namespace tavicard
