/*
 * Tests how pictures are downloaded into the images folder, from the request to the stored file.
 * Network replies are faked, finish() runs the open requests, and the results are read from the
 * manager's status map, its event and the folder itself. Whatever goes wrong must end as Failed
 * and leave the folder as it was.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/Events.h"
#include "engine/io/HttpClient.h"
#include "platform/DownloadManager.h"
#include "platform/PictureTest.h"
#include "support/FakeHttp.h"
#include "support/GifBuilder.h"

namespace tavicard {
namespace {

using namespace std::literals;
using support::FakeHttp;
using testing::ElementsAre;
using Status = DownloadManager::Status;

class DownloadManagerTest : public PictureTest {
protected:
    Status download(const std::string& fileName, const std::string& url = "https://p/1") {
        manager.downloadAvatar(url, fileName);
        engine::http().finish();
        // at() throws for a name without an entry, so even a name that is refused must be given a
        // status.
        return manager.downloads.at(fileName);
    }

    DownloadManager& manager = DownloadManager::getInstance();
    const std::string gif =
        support::GifBuilder({0xFF0000, 0x0000FF}).frame({.width = 2, .pixels = {0, 1}}).bytes();
};

TEST_F(DownloadManagerTest, DownloadsRunSideBySideAndEachEndsWithTheEvent) {
    FakeHttp& network = FakeHttp::install();
    network.answerAll(FakeHttp::reply(png));
    std::vector<std::pair<bool, bool>> finished;
    const auto listener = engine::listen(DownloadManager::ON_AVATAR_DOWNLOADED, [&](auto&) {
        finished.emplace_back(manager.downloadHasFinished("a"), manager.downloadHasFinished("b"));
    });
    // Asking about a name that was never downloaded answers false and must not create an entry for
    // it.
    EXPECT_FALSE(manager.downloadHasFinished("a"));
    EXPECT_TRUE(manager.downloads.empty());

    // These general timeouts must not reach the downloads, which bring their own 30 s and 60 s.
    engine::http().setTimeouts({5s, 5s});
    manager.downloadAvatar("https://p/a", "a");
    manager.downloadAvatar("https://p/b", "b");
    EXPECT_EQ(network.started.at(1).timeouts, (engine::HttpTimeouts{30s, 60s}));
    engine::http().finish();
    // The first event is heard while "b" is still open, the second when both are done.
    EXPECT_THAT(finished, ElementsAre(std::pair{true, false}, std::pair{true, true}));
    EXPECT_EQ(manager.downloads.at("b"), Status::Saved);
    EXPECT_EQ(stored("b"), png);
}

TEST_F(DownloadManagerTest, AGifIsStoredAsPng) {
    FakeHttp::install().answerAll(FakeHttp::reply(gif));
    ASSERT_EQ(download("a.png"), Status::Saved);
    // Decoding the stored bytes gives the red and the blue pixel of the GIF, so the picture
    // survives the change of format.
    EXPECT_THAT(engine::Image::decode(stored("a.png").value()).value().pixels,
                ElementsAre(engine::Color{255, 0, 0}, engine::Color{0, 0, 255}));
}

TEST_F(DownloadManagerTest, AFailureKeepsTheOldPictureAndLeavesNothingBehind) {
    FakeHttp& network = FakeHttp::install();
    engine::Files::write(Utils::imagePath() + "old.png", "the old picture");
    // A whole picture is refused too if its status is 404 or 206. The last two replies are a PNG
    // and a GIF cut short.
    for (const auto& reply :
         {engine::HttpResponse{}, FakeHttp::reply(png, 404), FakeHttp::reply(png, 206),
          FakeHttp::reply(""), FakeHttp::reply("<html>"), FakeHttp::reply(png.substr(0, 45)),
          FakeHttp::reply(gif.substr(0, 25))}) {
        network.answerAll(reply);
        EXPECT_EQ(download("old.png"), Status::Failed);
        EXPECT_EQ(download("new.png"), Status::Failed);
    }
    EXPECT_EQ(stored("old.png"), "the old picture");
    // The single entry is old.png, so neither new.png nor a temporary file was left.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(Utils::imagePath())), 1);
}

TEST_F(DownloadManagerTest, APictureThatCannotBeWrittenFails) {
    FakeHttp::install().answerAll(FakeHttp::reply(png));
    // Without the folder there is nowhere to write, although the reply itself is good.
    engine::Files::remove(Utils::imagePath());
    EXPECT_EQ(download("a.png"), Status::Failed);
}

TEST_F(DownloadManagerTest, AnotherPlayersUrlCannotReachLocalFiles) {
    // The file holds a valid picture, so its content can't be the cause of the failure.
    engine::Files::write(folder / "private.png", png);
    EXPECT_EQ(download("a.png", "file://" + (folder / "private.png")), Status::Failed);
    EXPECT_EQ(stored("a.png"), std::nullopt);
}

TEST_F(DownloadManagerTest, AnUnsafeNameFailsWithoutARequest) {
    const FakeHttp& network = FakeHttp::install();
    // The s suffix keeps the zero byte inside the last name, which a plain literal would end at.
    for (const auto& name : {""s, "."s, ".."s, "../state.db"s, "a/b"s, "a\\b"s, "a\0b"s}) {
        EXPECT_EQ(download(name), Status::Failed) << name;
    }
    EXPECT_TRUE(network.started.empty());
}

}  // namespace
}  // namespace tavicard
