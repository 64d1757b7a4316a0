/*
 * Tests the record leaderboard against the score store, a faked network and the platform's share
 * hook. Records go into the store with an age in days, the layer requests them, and the tests read
 * the rows once the spinner has gone. Shared titles and texts are collected in one vector, and
 * pictures are looked for on disk.
 */
#include "bridge/PaymentManager.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "platform/ScoreManager.h"
#include "social/LeaderboardLayer.h"
#include "support/FakeHttp.h"
#include "support/WidgetTest.h"

namespace tavicard {
namespace {

using engine::Files;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Mode = LeaderboardLayer::ButtonMode;

class LeaderboardLayerTest : public support::WidgetTest {
protected:
    LeaderboardLayerTest() {
        PaymentManager::getInstance().shareScreen = [this](std::string_view title,
                                                           std::string_view text) {
            shared.insert(shared.end(), {std::string(title), std::string(text)});
        };
    }

    LeaderboardLayer& open(Mode mode) {
        LeaderboardLayer& board = show(LeaderboardLayer::create(mode));
        // The folder's path is set but the folder is not created here, so a share falls back to
        // the writable path until a test creates it.
        board.sharedFolder = card;
        return board;
    }

    void addRecord(const char* name, std::int64_t score, std::int64_t daysAgo) {
        // The age is turned into seconds: 3 days ago is 259,200 seconds before now, which is
        // outside the last 24 hours but inside the last 7 days.
        const auto time = static_cast<std::int64_t>(engine::now()) - daysAgo * 24 * 3600;
        scoreStore().addScore(
            {{RECORD_GAME_ID, 0},
             {.name = name, .score = score, .avatarIndex = 5, .publishedAt = time}});
    }

    const std::string card = engine::files().writablePath() + "card/";
    std::vector<std::string> shared;
};

TEST_F(LeaderboardLayerTest, ListsTheRecordsOfTheChosenPeriod) {
    addRecord("Ada", 12'500, 0);
    addRecord("Bo", 2'500'000, 3);
    open(Mode::Next);
    EXPECT_TRUE(spins());
    settle();
    EXPECT_FALSE(spins());
    // ElementsAre allows no further texts, so this also proves that Bo's three-day-old record is
    // left out.
    EXPECT_THAT(texts(),
                ElementsAre("1", "Ada", "$12,500", testing::MatchesRegex("20..-..-.. ..:..:..")));
    EXPECT_TRUE(shows("avatar5"));

    pressAndSettle("last_7_days_button");
    EXPECT_THAT(texts(), IsSupersetOf({"1", "Bo", "$2,500,000", "2", "Ada"}));
    EXPECT_FALSE(shows("back_button"));
    press("next_button");
    EXPECT_THAT(reports, ElementsAre(0));
}

TEST_F(LeaderboardLayerTest, TheRecordsThatTheClientHoldsShowAtOnceAndOutlastAFailedRequest) {
    support::FakeHttp& network = support::FakeHttp::install();
    // Holding the requests before the board opens lets the spinner and the client's own rows be
    // seen together.
    network.holdAll();
    ScoreManager::getInstance().scoreLists[0].assign(22, Score("Ada", 1, 0, 0));
    open(Mode::Back);
    EXPECT_TRUE(spins() && showsText("Ada"));
    network.answerAll({});
    settle();
    EXPECT_FALSE(spins());
    // Four drags of 520 units each bring the last of the 22 rows into view.
    for (int i = 0; i < 4; ++i) driver().drag({320, 280}, {320, 800});
    EXPECT_TRUE(showsText("22"));
    const auto lowest = [this](const char* picture) {
        return std::ranges::min(pictures(picture), {},
                                [](const auto& node) { return node.centre.y; })
            .centre.y;
    };
    // The lowest bar lies above the lowest avatar, so no bar is drawn beneath the last row. Both
    // pictures must be on the screen, as std::ranges::min needs a range that is not empty.
    EXPECT_GT(lowest("bar"), lowest("avatar0"));

    EXPECT_FALSE(shows("next_button"));
    press("back_button");
    EXPECT_THAT(reports, ElementsAre(1));
}

TEST_F(LeaderboardLayerTest, SharesAPictureFromTheSharedFolderOrElseTheWritableOne) {
    open(Mode::Next);
    press("share_button");
    EXPECT_THAT(shared, ElementsAre("Tavicard", "Look at my ranking!"));
    EXPECT_TRUE(Files::exists(engine::files().writablePath() + "screenshot.png"));

    Files::createDirectory(card);
    press("share_button");
    EXPECT_TRUE(Files::exists(card + "screenshot.png"));
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(LeaderboardLayerTest, ABoardThatGoesBeforeThePictureIsTakenSharesNothing) {
    LeaderboardLayer& board = open(Mode::Next);
    const Vec2 share = pictures("share_button").at(0).centre;
    // The touches go straight to the input and nothing waits before the removal, so the board goes
    // while its share is still pending.
    engine::director().input().touchBegan(share);
    engine::director().input().touchEnded(share);
    board.removeFromParent();
    settle();
    EXPECT_THAT(shared, IsEmpty());
}

}  // namespace
}  // namespace tavicard
