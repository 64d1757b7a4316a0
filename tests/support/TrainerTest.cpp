/*
 * Strings the presses and waits of GameTest together into the steps of a trainer run: choose a
 * level, play, then leave through the closing pages. The names in trainer_ tell which menu button,
 * scenes and board belong to the trainer under test. The collecting and leaving steps compare the
 * balance and the board with what the level should give.
 */
#include "support/TrainerTest.h"

#include "engine/core/Clock.h"
#include "state/Session.h"

namespace support {
namespace {

using tavicard::Session;

struct Level {
    std::string name;
    std::int64_t goldBonus;
    std::string goldBonusText;
};

// Indexed by level. The names are parts of picture names, so level 0 is started with "easy_button"
// and rewarded with "stamp_gold_easy".
const std::array<Level, 5> kRankedLevels{{
    {"easy", 100, "$100"},
    {"medium", 1'000, "$1,000"},
    {"hard", 10'000, "$10,000"},
    {"expert", 100'000, "$100,000"},
    {"legendary", 1'000'000, "$1,000,000"},
}};

constexpr int kGoldScore = 4;

}  // namespace

void TrainerTest::openChooser(engine::Size screen) {
    launchToMenu({}, screen);
    press(trainer_.menuButton);
    waitForScene(trainer_.chooser);
}

void TrainerTest::startLevel(int level, engine::Size screen) {
    openChooser(screen);
    // An index outside the ranked levels throws here, because at checks the range.
    press(kRankedLevels.at(level).name + "_button");
    waitForScene(trainer_.scene);
}

void TrainerTest::startCustomLevel(std::initializer_list<const char*> options) {
    openChooser();
    pressAndSettle("custom_button");
    for (const char* option : options) press(option);
    press("yes_button");
    waitForScene(trainer_.scene);
}

void TrainerTest::pressInSideMenu(std::string_view button) {
    // Settles between the presses, so that the menu has opened before its button is sought.
    pressAndSettle("pull_button");
    pressAndSettle(button);
}

void TrainerTest::quitRun() {
    pressInSideMenu("exit_button");
    pressAndSettle("yes_button");
}

void TrainerTest::restartRun() {
    pressInSideMenu("restart_button");
    pressAndSettle("yes_button");
}

void TrainerTest::skip(double seconds) {
    engine::Clock::getInstance().advance(seconds);
    // The clock has already jumped, and this one frame lets the game notice it.
    wait(drive::Driver::kFrameSeconds);
}

void TrainerTest::collectGold(int level) {
    const auto& [name, bonus, bonusText] = kRankedLevels.at(level);
    // Taken before the review is left, so that the later difference is the bonus alone.
    const std::int64_t before = balance();
    waitFor("results_title");
    settle();
    press("next_button");
    waitFor("stamp_gold_" + name);
    EXPECT_TRUE(showsText("You earned " + bonusText + "!"));
    publishAndLeave();

    // This relaunches the game on the same data folder, so the checks below see what was kept and
    // not what was still in memory.
    openChooser();
    EXPECT_EQ(balance(), before + bonus);
    EXPECT_TRUE(shows("medal_gold_" + name));
    const auto rows = board(level);
    // Stops the function here when the board is empty, since the lines below index the first row.
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].name, Session::getInstance().player.name);
    EXPECT_EQ(rows[0].score, kGoldScore);
    EXPECT_GT(rows[0].finishTime, 0);
}

void TrainerTest::publishAndLeave() {
    press("next_button");
    waitFor("congratulations_title");
    settle();
    press("next_button");
    leaveThroughAdvertisement();
}

void TrainerTest::leaveUngraded() {
    const std::int64_t before = balance();
    waitFor("results_title");
    settle();
    pressAndSettle("next_button");
    leaveThroughAdvertisement();
    EXPECT_EQ(balance(), before);
    // Starts at -1, so that a row published below the ranked levels is noticed too.
    for (int level = -1; level < kLevels; ++level) EXPECT_TRUE(board(level).empty());
}

std::vector<server::Entry> TrainerTest::board(int level) {
    return scoreStore().board({trainer_.gameId, level}).front();
}

std::int64_t TrainerTest::balance() {
    return Session::getInstance().player.balance;
}

}  // namespace support
