/*
 * Tests fetches of avatar pictures against a scripted network: how often they try, who gets an
 * answer and which file names they use. Requests wait until finish() runs them, and each callback
 * then adds its URL and the outcome to answers.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/io/HttpClient.h"
#include "platform/AvatarFetch.h"
#include "platform/PictureTest.h"
#include "support/FakeHttp.h"
#include "widgets/AvatarSprite.h"

namespace tavicard {
namespace {

using namespace std::literals;
using support::FakeHttp;
using testing::ElementsAre;

class AvatarFetchTest : public PictureTest {
protected:
    AvatarFetchTest() {
        network.script = [this](const engine::HttpRequest& request) {
            // Each request uses up one failure, so "flaky" gets 500, 500 and 200, while "broken"
            // fails all three tries. A URL not in the map starts at 0 and succeeds at once.
            return FakeHttp::reply(png, failuresLeft[request.url]-- > 0 ? 500 : 200);
        };
    }

    AvatarFetch fetch(const std::string& url, const std::string& fileName = "a.png") {
        // The bool indexes the literal: false adds '-' and true adds '+', as in "good+".
        return {url, fileName, [=, this](bool saved) { answers.push_back(url + "-+"[saved]); }};
    }

    FakeHttp& network = FakeHttp::install();
    std::map<std::string, int> failuresLeft{{"flaky", 2}, {"broken", 3}};
    std::vector<std::string> answers;
};

TEST_F(AvatarFetchTest, FetchesOfOneFileEachGetThreeTriesAndTheirOwnAnswer) {
    const AvatarFetch fetches[] = {fetch("flaky"), fetch("broken"), fetch("good"), fetch("good")};
    EXPECT_TRUE(fetches[0].isPending());
    engine::http().finish();
    // Both good fetches answer in the first round, the others only after their third try. That
    // makes 3 + 3 + 1 + 1 = 8 requests, although all four name the same file.
    EXPECT_THAT(answers, ElementsAre("good+", "good+", "flaky+", "broken-"));
    EXPECT_EQ(network.started.size(), 8u);
    EXPECT_FALSE(fetches[0].isPending());
    EXPECT_TRUE(DownloadManager::getInstance().downloads.empty());
}

TEST_F(AvatarFetchTest, ADroppedFetchIsSilentAndTriesNoMoreButItsPictureIsKept) {
    AvatarFetch held = fetch("flaky");
    held = fetch("good");
    // Both requests had started before their fetches were dropped, so two are counted. A third
    // would mean that "flaky" was tried again.
    held = {};
    engine::http().finish();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(network.started.size(), 2u);
    EXPECT_EQ(stored("a.png"), png);
}

TEST_F(AvatarFetchTest, TheCallbackMayReplaceItsOwnFetch) {
    AvatarFetch held;
    // Assigning to held inside the callback replaces the fetch that is running it. The captured
    // word must outlive that, since it is read afterwards; 40 characters are too long for the
    // usual in-place string storage.
    held = AvatarFetch("good", "a.png", [&, word = std::string(40, 'w')](bool) {
        held = fetch("next");
        answers.push_back(word.substr(39));
    });
    engine::http().finish();
    EXPECT_THAT(answers, ElementsAre("w", "next+"));
}

TEST_F(AvatarFetchTest, EveryIdGetsAUsableFileNameOfItsOwn) {
    EXPECT_EQ(AvatarFetch::fileNameFor("Ann_17"), "avatarAnn_17.png");
    const std::string longId(300, '/');
    // The name of the user's own picture is in the set from the start, so no id may be given it.
    // "a b" and "a-20b" would clash if a space were simply written as -20.
    std::set<std::string> names{AvatarSprite::kUserPicture};
    for (const auto& id :
         {""s, "../x"s, "a b"s, "a-20b"s, "a_b"s, "a\0b"s, "牌"s, longId + "1", longId + "2"}) {
        const std::string name = AvatarFetch::fileNameFor(id);
        EXPECT_THAT(name, testing::MatchesRegex("avatar[A-Za-z0-9_-]+\\.png"));
        EXPECT_TRUE(names.insert(name).second) << name;
        const AvatarFetch held = fetch("good", name);
        engine::http().finish();
        EXPECT_EQ(stored(name), png) << name;
    }
}

}  // namespace
}  // namespace tavicard
