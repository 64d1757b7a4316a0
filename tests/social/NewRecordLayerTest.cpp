/*
 * Tests how a new record is named, ranked and published. The fixture puts a score of 12,500 into
 * the session before a layer is created. Names arrive through the platform's text callback, ranks
 * come from the lists that ScoreManager holds, and publishing goes to the score store or to a
 * faked network that fails or stalls.
 */
#include "bridge/PaymentManager.h"
#include "engine/core/Clock.h"
#include "platform/ScoreManager.h"
#include "social/NewRecordLayer.h"
#include "state/Session.h"
#include "support/FakeHttp.h"
#include "support/WidgetTest.h"

namespace tavicard {
namespace {

using support::FakeHttp;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class NewRecordLayerTest : public support::WidgetTest {
protected:
    NewRecordLayerTest() { Session::getInstance().lastScore.score = 12'500; }

    PaymentManager& platform = PaymentManager::getInstance();
};

TEST_F(NewRecordLayerTest, PublishesTheRecordUnderTheChosenNameAndAvatar) {
    std::vector<std::string> prompts;
    platform.requestText = [&prompts](std::string_view prompt) { prompts.emplace_back(prompt); };
    show(NewRecordLayer::create());
    EXPECT_THAT(driver().takeSounds(), Contains("combined.mp3"));

    const Vec2 nameBox = pictures("editbox").at(0).centre;
    // A drag that merely ends on the name box must not count as a tap, so no prompt is asked for.
    driver().drag(nameBox + Vec2{0, 100}, nameBox);
    EXPECT_THAT(prompts, IsEmpty());
    driver().tap(nameBox);
    platform.onTextReceived("Ada");
    // An empty answer leaves the earlier name in place.
    platform.onTextReceived("");
    EXPECT_THAT(texts(), Contains("Ada"));

    press("more_button");
    driver().tap(nameBox + Vec2{240, 0});  // Beside the avatars, where the hidden box lies.
    EXPECT_THAT(prompts, ElementsAre("Your name"));
    press("avatar7");
    // Pressing the avatar that is already chosen keeps it chosen instead of clearing it.
    press("avatar7_on");
    EXPECT_TRUE(shows("avatar7_on"));
    EXPECT_FALSE(shows("avatar0_on"));
    press("back_button");
    EXPECT_TRUE(shows("avatar7"));
    EXPECT_FALSE(shows("avatar0"));

    press("next_button");
    settle();
    EXPECT_THAT(reports, SizeIs(1));
    const auto today = scoreStore().board({RECORD_GAME_ID, 0})[0];
    ASSERT_THAT(today, SizeIs(1));
    EXPECT_EQ(today[0].name, "Ada");
    EXPECT_EQ(today[0].score, 12'500);
    EXPECT_EQ(today[0].avatarIndex, 7);
}

TEST_F(NewRecordLayerTest, NamesOnlyThePeriodsInWhichTheRecordRanks) {
    show(NewRecordLayer::create());
    // Contains compares whole texts, so the score stands here without any line about a rank.
    EXPECT_THAT(texts(), Contains("Your score: $12,500"));

    const Score better("Bo", 20'000, 0, 0);
    ScoreManager& client = ScoreManager::getInstance();
    // The three lists give the ranks: nobody is better in the first, so No. 1; one score of 20,000
    // beats 12,500 in the second, so No. 2; a hundred better scores in the third would make it
    // 101st, and that period is not named.
    client.scoreLists = {{{}, {better}, std::vector(100, better)}};
    client.lastRefreshTime = engine::now();
    show(NewRecordLayer::create());
    EXPECT_THAT(
        texts(),
        Contains("Your score: $12,500\nNo. 1 in the last 24 hours\nNo. 2 in the last 7 days"));
}

TEST_F(NewRecordLayerTest, OffersRetriesUntilThePlayerGivesUp) {
    const FakeHttp& network = FakeHttp::install();
    show(NewRecordLayer::create());
    pressAndSettle("next_button");
    pressAndSettle("yes_button");
    // One request for the first press and one for the retry. Both fail, and nothing is reported
    // until the player declines another try.
    EXPECT_THAT(network.started, SizeIs(2));
    EXPECT_FALSE(spins());
    EXPECT_THAT(reports, IsEmpty());

    press("no_button");
    EXPECT_FALSE(shows("no_button"));
    EXPECT_THAT(reports, SizeIs(1));
}

TEST_F(NewRecordLayerTest, ADoublePressPublishesOnce) {
    FakeHttp& network = FakeHttp::install();
    // With the answer held back, the second press comes while the first request is still running.
    network.holdAll();
    show(NewRecordLayer::create());
    press("next_button");
    press("next_button");
    EXPECT_TRUE(spins());
    EXPECT_THAT(network.started, SizeIs(1));
}

}  // namespace
}  // namespace tavicard
