/*
 * Plays random games from consecutive seeds and expects that none of them throws. The games on one
 * screen shape add to the same report, which decides both when the spare games may stop and
 * whether the shape passes: each expected screen and ledger entry must have come up at least once.
 * The second fixture plants faults by hand, to prove that the playground's checks do throw.
 */
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "state/Session.h"
#include "stress/Monkey.h"
#include "widgets/Popup.h"

namespace stress {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kActionsPerGame = 1000;
// Any change to the game sends the monkey down other paths, on which it may miss a screen.
constexpr int kSpareGames = 8;

// The three shapes at half size, which draws faster.
constexpr engine::Size kScreens[] = {{320, 568}, {384, 512}, {270, 585}};

// Text that is not a number makes `stoul` throw, so a mistyped variable fails the test before its
// first game.
std::uint32_t setting(const char* variable, std::uint32_t fallback) {
    const char* value = std::getenv(variable);
    return value ? std::stoul(value) : fallback;
}

void print(const char* heading, const Counts& counts) {
    fmt::print("{}:", heading);
    for (const auto& [name, count] : counts) fmt::print(" {} {},", name, count);
    fmt::print("\n");
}

std::vector<std::string> leftOut(const Report& report) {
    std::vector<std::string> names{"LanguageScene",
                                   "MainScene",
                                   "Game",
                                   "BasicStrategyScene",
                                   "RunningCountScene",
                                   "TrueCountScene",
                                   "ProfileSprite",
                                   "SettingsLayer",
                                   "BuyChipsPopup",
                                   "WorldLeaderboardPopup",
                                   "ResultsLayer",
                                   "AdvertisementPopup",
                                   "round",
                                   "purchase",
                                   "reward"};
    std::erase_if(names, [&report](const std::string& name) {
        return report.reached.contains(name) || report.entries.contains(name);
    });
    return names;
}

class MonkeyTest : public testing::TestWithParam<int> {};

// For a long run, or to repeat one game: MONKEY_SEED is the first game's seed and MONKEY_GAMES
// their number.
TEST_P(MonkeyTest, FindsNoFault) {
    // By default the shapes start at seeds 0, 3 and 6. A seed from the environment is the same for
    // all three.
    const std::uint32_t first = setting("MONKEY_SEED", 3 * GetParam());
    const std::uint32_t games = setting("MONKEY_GAMES", 3);
    Report report;
    for (std::uint32_t seed = first; seed < first + games + kSpareGames; ++seed) {
        // For the first shape, seeds 0 to 2 are played in any case, and 3 to 10 only while a name
        // is still missing.
        if (seed >= first + games && leftOut(report).empty()) break;
        fmt::print(stderr, "seed {}\n", seed);  // Before a crash can swallow it.
        EXPECT_NO_THROW(Monkey(seed, kScreens[GetParam()], report).play(kActionsPerGame));
    }
    print("done", report.done);
    print("reached", report.reached);
    print("booked", report.entries);
    EXPECT_THAT(leftOut(report), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(OnEachShape, MonkeyTest, testing::Range(0, 3));

class PlantedFaultTest : public testing::Test {
protected:
    PlantedFaultTest() { game.goHome(); }

    Report report;
    // Declared after the report, to which it keeps a reference.
    Playground game{0, kScreens[0], report};
};

TEST_F(PlantedFaultTest, AChipFromNowhereIsNoticed) {
    // Seed 0 starts with 10'000 chips, so one chip that the ledger has not booked makes 10001.
    tavicard::Session::getInstance().addChips(1);
    EXPECT_THAT([&] { game.wait(1); }, ThrowsMessage<Fault>(HasSubstr("the balance is 10001")));
}

TEST_F(PlantedFaultTest, APopupWithoutAButtonIsNoticed) {
    // The popup keeps the menu from counting as home and takes the buttons beneath it off the
    // targets, so `goHome()` waits until its 400 seconds of game time have run out.
    screen().addChild(engine::make<tavicard::Popup>(), {}, 9);
    EXPECT_THAT([&] { game.goHome(); }, ThrowsMessage<Fault>(HasSubstr("no way out")));
}

TEST_F(PlantedFaultTest, AMissingPictureIsNoticed) {
    screen().addChild(engine::make<engine::Sprite>("unicorn.png"), {});
    EXPECT_THAT([&] { game.wait(1); }, ThrowsMessage<Fault>(HasSubstr("unicorn.png")));
}

}  // namespace
}  // namespace stress
