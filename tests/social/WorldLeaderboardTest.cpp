/*
 * Tests the world leaderboard popup: its periods, rows, pictures and scrolling. Most tests script
 * a fake network that answers POST requests with a board and other requests with a picture, while
 * the first one runs the real score store and a local picture server. The popup asks for the board
 * first and then for the pictures of its rows, so counts of started requests include both kinds.
 * Setting an answer to nullopt or holding the network keeps requests open, which lets the tests
 * scroll, switch or close in between.
 */
#include <filesystem>

#include "drive/ScreenCatalogue.h"
#include "engine/core/Clock.h"
#include "engine/gfx/Image.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "social/SocialTest.h"
#include "social/WorldLeaderboardPopup.h"
#include "state/Json.h"
#include "state/Utils.h"
#include "support/LoopbackServer.h"

namespace tavicard {
namespace {

using engine::HttpRequest;
using engine::HttpResponse;
using server::Entry;
using support::FakeHttp;
using testing::IsSupersetOf;

constexpr std::int64_t kDay = 86'400;

std::string plainPng(int side) {
    return engine::Image{side, side,
                         engine::Image::Pixels(std::size_t{1} * side * side, engine::kWhite)}
        .encodePng();
}

/// A server's reply with these entries in its 24 hours, and no others.
HttpResponse boardOf(const std::vector<Entry>& entries) {
    json::Writer writer;
    writer.key("last_24_hours").beginArray();
    for (const Entry& entry : entries) {
        writer.beginObject()
            .member("name", entry.name)
            .member("score", entry.score)
            .member("finish_time", entry.finishTime)
            .member("avatar_index", entry.avatarIndex)
            .member("avatar_mode", entry.avatarMode)
            .member("picture_url", entry.pictureUrl)
            .endObject();
    }
    return FakeHttp::reply(writer.endArray().finish());
}

Entry withPicture(std::string name, std::string url) {
    // Mode 1 makes a row use its picture URL instead of a built-in avatar.
    return {.name = std::move(name), .avatarMode = 1, .pictureUrl = std::move(url)};
}

std::vector<Entry> numberedPlayers(int count) {
    std::vector<Entry> entries;
    for (int i = 1; i <= count; ++i)
        entries.push_back({.name = "P" + std::to_string(i), .avatarIndex = 9});
    return entries;
}

// Opens the popup on its own with a scripted server, and finds the downloaded pictures on the
// screen by the folder they are stored in.
class WorldLeaderboardTest : public SocialTest {
protected:
    /// Shows a board whose server answers with `entries`, and with `picture` for anything else.
    FakeHttp& show(int gameId, const std::vector<Entry>& entries,
                   Training::Level level = Training::Level::Hard) {
        launchToMenu();
        FakeHttp& network = FakeHttp::install();
        // The board is copied into the script, but picture is read through this at each request,
        // so a test can change it after show() has returned.
        network.script = [this, board = boardOf(entries)](const HttpRequest& request) {
            return request.type == HttpRequest::Type::Post ? board : picture;
        };
        const auto popup = WorldLeaderboardPopup::create();
        popup->setTrophy(gameId, 2, level);
        engine::director().replaceScene(drive::onFelt(popup));
        settle();
        return network;
    }

    // A row is 110 units high. Positive values move on to later rows and negative ones move back.
    void scroll(float rows) { driver().drag({320, 540}, {320, 540 + 110 * rows}); }

    /// The files of the downloaded pictures on the screen.
    std::vector<std::string> downloadsShown() {
        std::vector<std::string> files;
        for (const drive::Shown& node : driver().shown())
            if (node.content.starts_with(Utils::imagePath())) files.push_back(node.content);
        return files;
    }

    // The answer to picture requests. While it is nullopt, they stay open.
    std::optional<HttpResponse> picture = FakeHttp::reply(plainPng(8));
};

TEST_F(WorldLeaderboardTest, TheThreePeriodsShowTheServersRowsAndFetchEachPictureOnce) {
    // Atomic because the server handles its requests on another thread.
    std::atomic<int> downloads = 0;
    support::LoopbackServer host;
    host->Get("/face", [&](const auto&, httplib::Response& response) {
        ++downloads;
        response.set_content(plainPng(8), "image/png");
    });
    host->set_keep_alive_max_count(1);  // Or it would wait for the game to hang up.
    host.start();
    launchToMenu();
    const auto now = static_cast<std::int64_t>(engine::now());
    const server::BoardKey key{TABLE_GAME_ID, 0};
    scoreStore().addScore({key, {"Today", 500, 0, 0, 1, host.url("/face"), now}});
    // Two days old, so it is missing from the 24 hours but listed in the 7 days. Month, at nine
    // days, shows up in the 30 days alone.
    scoreStore().addScore({key, {"Week", 9'000, 0, 69, 0, "", now - 2 * kDay}});
    scoreStore().addScore(
        {key, {"Month", 2'500'000'000, 0, 0, 1, host.url("/face"), now - 9 * kDay}});

    pressAndSettle("leaderboard_button");
    EXPECT_THAT(texts(),
                IsSupersetOf<std::string>({"1", "Today", "$500", Utils::stringFromLocalTime(now)}));
    EXPECT_FALSE(showsText("Week") || spins());

    pressAndSettle("last_7_days_button");
    EXPECT_TRUE(showsText("Week") && shows("avatar69") && !showsText("Month"));
    EXPECT_TRUE(shows("last_7_days_button_on") && !shows("last_24_hours_button_on"));

    pressAndSettle("last_30_days_button");
    // By score Month and Week come before Today, which puts Today third. Large amounts are
    // shortened, so 2,500,000,000 reads $2.5000000B.
    EXPECT_THAT(texts(), IsSupersetOf({"Month", "$2.5000000B", "3", "Today"}));
    EXPECT_EQ(downloadsShown().size(), 2);
    // Today is listed in all three periods and shares its address with Month, yet the two entries
    // cause just two downloads.
    EXPECT_EQ(downloads, 2);

    pressAndSettle("back_button");
    EXPECT_FALSE(shows("leaderboard_title"));
}

TEST_F(WorldLeaderboardTest, TrainersShowTimesWithMedalsAndRecordsShowSignedMoney) {
    const std::vector<Entry> runs{
        {"A", 4, 3725.5}, {"B", 2, 61}, {"C", 1, 5}, {"D", 0x1'0000'0003, 5}};
    const FakeHttp& network = show(TRUE_COUNT_GAME_ID, runs);
    EXPECT_THAT(network.started.at(0).request.body,
                testing::HasSubstr(R"("game_id":18,"table_scheme_id":2)"));
    // 3,725.5 seconds are 1 hour, 2 minutes and 5.5 seconds; the hour is not shown. 61 seconds
    // read 01:01.00.
    EXPECT_THAT(texts(), IsSupersetOf({"02:05.50", "01:01.00"}));
    EXPECT_TRUE(shows("medal_gold_hard") && shows("medal_bronze_hard"));
    EXPECT_FALSE(shows("medal_silver_hard"));

    show(TRUE_COUNT_GAME_ID, runs, Training::Level::Custom);  // Has no medals to ask for.

    show(RECORD_GAME_ID, {{"Up", 500}, {"Down", -500}});
    EXPECT_THAT(texts(), IsSupersetOf({"+$500", "-$500"}));
}

TEST_F(WorldLeaderboardTest, AFailedRequestKeepsThisBoardButNeverShowsAnEarlierOne) {
    launchToMenu();
    FakeHttp& network = FakeHttp::install();
    network.answerAll(boardOf({{"Ann"}}));
    pressAndSettle("leaderboard_button");
    network.answerAll({});
    // Pressing the period that is already lit asks the server again. This time the request fails,
    // and Ann's row stays.
    pressAndSettle("last_24_hours_button_on");
    EXPECT_EQ(network.started.size(), 2);
    EXPECT_TRUE(showsText("Ann"));

    pressAndSettle("back_button");
    pressAndSettle("leaderboard_button");
    // The reopened popup gets a failed answer as well, so a row seen here would be left over from
    // the earlier popup.
    EXPECT_FALSE(showsText("Ann") || spins());
}

TEST_F(WorldLeaderboardTest, ItCanBeScrolledAndClosedWhileRequestsHang) {
    launchToMenu();
    FakeHttp& network = FakeHttp::install();
    network.script = [](const HttpRequest& request) {
        const auto board = boardOf(std::vector(20, withPicture("Ann", "https://slow.test")));
        // The board is answered at once while its pictures stay open, so the rows must appear
        // without waiting for them.
        return request.url == "https://slow.test" ? std::nullopt : std::optional(board);
    };
    press("leaderboard_button");
    settle();
    ASSERT_TRUE(showsText("Ann"));

    network.holdAll();
    press("last_7_days_button");  // Which has no rows.
    // Scrolling a table without rows, with its request still open, must do no harm.
    scroll(3);
    EXPECT_TRUE(spins());
    EXPECT_FALSE(showsText("Ann"));

    press("back_button");
    settle();
    const std::size_t requests = network.started.size();
    network.answerAll({});
    settle();
    // The held requests fail after the popup has closed, and none of them is tried again.
    EXPECT_EQ(network.started.size(), requests);
}

TEST_F(WorldLeaderboardTest, AReusedRowDoesNotGetThePictureOfItsEarlierEntry) {
    auto entries = numberedPlayers(12);
    entries[0] = withPicture("Slow", "https://slow.test");
    // Takes the picture away so that its request stays open, and keeps it to be delivered later.
    const auto late = std::exchange(picture, std::nullopt);
    const FakeHttp& network = show(TABLE_GAME_ID, entries);
    EXPECT_TRUE(shows("avatar_empty"));

    // Moves the first entry out of view, which frees its row for another entry before the picture
    // arrives.
    scroll(2);
    picture = late;
    settle();
    EXPECT_THAT(downloadsShown(), testing::IsEmpty());

    scroll(-2);
    EXPECT_EQ(downloadsShown().size(), 1);
    // One request for the board and one for the picture: scrolling back uses the stored file and
    // does not download it again.
    EXPECT_EQ(network.started.size(), 2);
}

TEST_F(WorldLeaderboardTest, StrangersCannotSpoilARowOrWriteOutsideTheImagesFolder) {
    constexpr auto kLowest = std::numeric_limits<std::int64_t>::min();
    // Entries at the edges of what a server can send: an empty and a very long name, one with path
    // parts, format signs, invalid UTF-8 and line breaks, and the lowest and highest 64-bit scores
    // with extreme times.
    show(BASIC_STRATEGY_GAME_ID, {withPicture("", "https://a.test"),
                                  withPicture(std::string(10'000, 'W'), "https://b.test"),
                                  withPicture("../../%s%n\xFF\xC0\n\n\n", "https://c.test"),
                                  {"Low", kLowest, -1e300, -1},
                                  {"High", -(kLowest + 1), 1e300, 70}});

    // The avatar indexes -1 and 70 are both outside 0 to 69 and give an empty avatar.
    EXPECT_EQ(pictures("avatar_empty").size(), 2);
    ASSERT_EQ(downloadsShown().size(), 3);
    for (const std::string& file : downloadsShown())
        EXPECT_EQ(std::filesystem::path(file).parent_path() / "", Utils::imagePath());
    engine::director().visit([](Node& node, const engine::DrawState&) {
        const auto* label = dynamic_cast<Label*>(&node);
        if (!label) return;
        // Each label must keep to one line and to its own width, whatever the name holds.
        EXPECT_EQ(label->layout().lines.size(), 1);
        EXPECT_LE(label->layout().width, label->contentSize().width);
    });
}

TEST_F(WorldLeaderboardTest, APictureThatIsRubbishIsTriedThreeTimesAndStaysEmpty) {
    // Begins like a GIF but can't be decoded, so the content has to be checked and not just its
    // first bytes.
    picture = FakeHttp::reply("GIF89a, or so it says");
    const FakeHttp& network = show(TABLE_GAME_ID, {withPicture("Ann", "https://a.test")});
    // One request for the board and three tries for the picture.
    EXPECT_EQ(network.started.size(), 1 + 3);
    EXPECT_TRUE(shows("avatar_empty"));

    pressAndSettle("last_24_hours_button_on");
    // Two boards and the first three tries make five. More than that means a refresh tries the
    // picture again.
    EXPECT_GT(network.started.size(), 2 + 3);
}

TEST_F(WorldLeaderboardTest, AHugePictureIsKeptSmall) {
    picture = FakeHttp::reply(plainPng(1024));
    show(TABLE_GAME_ID, {withPicture("Ann", "https://a.test")});
    // Reads the stored file back, so this checks the size on disk: 1024 pixels a side come down to
    // 320.
    const auto stored = engine::Image::decode(engine::files().read(downloadsShown().at(0)).value());
    EXPECT_EQ(stored.value().size(), (Size{320, 320}));
}

TEST_F(WorldLeaderboardTest, AHugeBoardHoldsOneScreenfulOfRows) {
    show(TABLE_GAME_ID, numberedPlayers(100'000));
    TableView* table = nullptr;
    engine::director().visit([&table](Node& node, const engine::DrawState&) {
        // Keeps the first table that the visit meets. The pointer does not own it and is valid
        // while the popup is in the scene.
        if (!table) table = dynamic_cast<TableView*>(&node);
    });
    scroll(2.7F);
    // Far past the end, so the table has to stop at its last row, number 100,000.
    table->scrollTo(1e9);
    EXPECT_THAT(texts(), IsSupersetOf({"100000", "P100000"}));
    // Rows are reused for other entries, so their number depends on the height of the table and
    // not on the 100,000 entries.
    EXPECT_LE(table->children().size(), 7);
}

}  // namespace
}  // namespace tavicard
