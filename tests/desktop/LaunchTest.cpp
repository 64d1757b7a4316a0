/*
 * Launches the game repeatedly on one temporary folder and checks what survives: coupons, damaged
 * saves, damaged documents and leaderboards. Most tests plant a file or a value, launch, and then
 * look both at the screen and at the copy kept on disk. The last two cover an outside server,
 * first as the launch settings pass it on and then as the rule for which addresses are accepted.
 */
#include <cstdlib>

#include "desktop/ServerUrl.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "platform/Endpoints.h"
#include "platform/ScoreManager.h"
#include "server/Password.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace tavicard {
namespace {

using namespace testing;
using engine::Files;

// Not a readable save or score file, and compared byte for byte with the copy that is kept.
const std::string kRubbish(4096, 'x');

class LaunchTest : public support::GameTest {
protected:
    // Makes a whole round trip: the coupon goes into the server's store, the client redeems it,
    // and the short wait lets the request finish and its answer arrive. It adds the same code each
    // time, so a second call on the same data also shows whether a spent coupon stays spent.
    bool boardsAnswer() {
        scoreStore().addCoupon("GIFT", 500);
        ScoreManager::getInstance().redeemCoupon("GIFT");
        wait(0.1);
        return ScoreManager::getInstance().couponAmount == 500;
    }
};

TEST_F(LaunchTest, TheEmbeddedServerKeepsItsDataAndNeverItsPassword) {
    launch();
    // A copy, not a reference, because the next launch replaces the value in the shared endpoints.
    const std::string password = Endpoints::getInstance().scorePassword;
    EXPECT_TRUE(boardsAnswer());
    EXPECT_FALSE(shows("host_toast") || shows("host_panel"));

    launch();
    EXPECT_FALSE(boardsAnswer()) << "the coupon paid twice";
    EXPECT_NE(Endpoints::getInstance().scorePassword, password);
}

TEST_F(LaunchTest, ADamagedSaveIsKeptAndThePlayerIsTold) {
    Files::write(folder / "state.db", kRubbish);
    launch();
    // The message must still be there after ten seconds of game time, until the player answers it.
    wait(10);
    EXPECT_TRUE(showsText("state.db.damaged"));
    EXPECT_EQ(engine::files().read(folder / "state.db.damaged"), kRubbish);
    press("yes_button");
    EXPECT_FALSE(shows("host_panel"));
    EXPECT_EQ(sceneName(), "LanguageScene");
}

TEST_F(LaunchTest, ADamagedDocumentIsKeptAndThePlayerIsTold) {
    launch();
    // Ends after Ann's record without the closing bracket and brace, so the document cannot be
    // parsed although the store that holds it is intact.
    const std::string cutOff = R"({"players":[{"name":"Ann","player_id":101,"balance":98765})";
    engine::store().setString("players", cutOff);
    launch();
    EXPECT_TRUE(showsText("state.db.players.damaged"));
    EXPECT_EQ(engine::files().read(folder / "state.db.players.damaged"), cutOff);
    press("yes_button");
    // A third launch shows that the damage is reported once and not at each start.
    launch();
    EXPECT_FALSE(shows("host_panel"));
}

TEST_F(LaunchTest, DamagedScoresAreKeptAndStartAfresh) {
    Files::write(folder / "scores.db", kRubbish);
    launch();
    EXPECT_TRUE(showsText("Damaged leaderboards"));
    EXPECT_EQ(engine::files().read(folder / "scores.db.damaged"), kRubbish);
    EXPECT_TRUE(boardsAnswer());
}

TEST_F(LaunchTest, ScoresThatCannotBeSavedStillServeThisLaunch) {
    // A folder in the file's place cannot be opened as a database. That is not damage, so nothing
    // may be set aside, and the boards must still work without being saved.
    Files::createDirectory(folder / "scores.db");
    launch();
    EXPECT_TRUE(showsText("cannot be saved"));
    EXPECT_FALSE(Files::exists(folder / "scores.db.damaged"));
    EXPECT_TRUE(boardsAnswer());
}

TEST_F(LaunchTest, AnotherServerAndTheHostsComeFromOutside) {
    const std::pair<const char*, const char*> variables[]{
        {server::kPasswordVariable, "open sesame"},
        {OnlineServices::kBlogVariable, "https://blog.example/"},
        {OnlineServices::kPictureVariable, "https://pictures.example"}};
    // Set before the driver is built, which reads them while launching, and removed straight after
    // so that later tests in this process do not inherit them.
    for (const auto& [name, value] : variables) setenv(name, value, 1);
    drive::Driver game({.dataFolder = folder.path(),
                        .assetFolder = support::assetFolder(),
                        .serverUrl = "https://scores.example/"});
    for (const auto& [name, value] : variables) unsetenv(name);

    const Endpoints& endpoints = Endpoints::getInstance();
    EXPECT_EQ(endpoints.scoreServerUrl, "https://scores.example/");
    EXPECT_EQ(endpoints.scorePassword, "open sesame");
    // The slash at the end is dropped from the blog's host, while the score server's address keeps
    // its own.
    EXPECT_EQ(endpoints.blogHost, "https://blog.example");
    EXPECT_EQ(endpoints.pictureHost, "https://pictures.example");
    EXPECT_FALSE(Files::exists(folder / "scores.db"));
}

TEST(ServerUrl, ThePasswordNeverCrossesANetworkInTheClear) {
    // Plain http is accepted for this machine alone: the whole 127 range, localhost and the IPv6
    // loopback. The result ends in exactly one slash whether or not the input had one.
    for (const std::string url :
         {"https://scores.example", "https://scores.example:8443/game", "http://127.0.0.1:8080",
          "http://127.9.9.9", "http://localhost", "http://[::1]:8080"}) {
        EXPECT_EQ(checkedServerUrl(url), url + "/");
        EXPECT_EQ(checkedServerUrl(url + "/"), url + "/");
    }
    for (const char* url :
         {"", "scores.example", "https://", "ftp://127.0.0.1", "http://scores.example",
          "http://10.0.0.1", "http://127.0.0.1.evil.example", "http://localhost@evil.example",
          "http://localhost:80@evil.example", "https://scores.example/?a=b"}) {
        EXPECT_THROW(checkedServerUrl(url), std::runtime_error) << url;
    }
}

}  // namespace
}  // namespace tavicard
