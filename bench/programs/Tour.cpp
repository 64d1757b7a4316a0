// Visits every screen, from a first run on, in a process of its own so that nothing is warm.
// Prints "name value" lines: the seconds of each place or, with --memory, megabytes.

#include <fmt/core.h>
#include <unistd.h>

#include "desktop/CommandLine.h"
#include "drive/ScreenCatalogue.h"
#include "engine/scene/Director.h"
#include "kit/Game.h"
#include "kit/Tourist.h"
#include "support/TempFolder.h"

namespace bench {
namespace {

constexpr std::size_t kSceneChanges = 1000;

// Must come first: the folder is fresh, so the game opens with its first run. Each press waits for
// its picture, so the order of the names is the path through the screens.
void visitMenu(Tourist& tourist) {
    tourist.press({"next_button", "next_button"});
    tourist.press({"profile_button", "editbox"});
    tourist.back();
    tourist.press({"more_button", "back_button", "back_button"});
    for (const char* popup : {"settings_button", "leaderboard_button"})
        tourist.press({popup, "back_button"});
    tourist.press({"buy_button", "buy_tier_empty_button", "no_button", "back_button"});
    tourist.press({"video_dot_button", "no_button", "link_button", "no_button"});
}

void visitTable(Tourist& tourist) {
    tourist.press({"enter_game_button", "next_button"});
    // With no buttons to press, this only waits until the picture shows.
    tourist.playUntil("stand_button", {});
    tourist.press({"info_button", "back_button", "stand_button"});
    tourist.back();
    tourist.press({"yes_button", "next_button", "next_button"});
}

// Starts from the menu and returns to it, so that the trainers can follow each other. `menuButton`
// opens the trainer, and `answers` are pressed by priority until the results show.
void visitTrainer(Tourist& tourist, std::string_view menuButton,
                  std::initializer_list<std::string_view> answers) {
    tourist.press({menuButton, "cup_button", "back_button", "custom_button", "no_button"});
    // No back_button follows info_button here, unlike at the table; each list of answers has one.
    tourist.press({"easy_button", "info_button"});
    tourist.playUntil("results_title", answers);
    tourist.playUntil("enter_game_button", {"next_button"});
}

void visitByTouch(Tourist& tourist) {
    visitMenu(tourist);
    visitTable(tourist);
    visitTrainer(tourist, "basic_strategy_training_button",
                 {"next_button", "back_button", "stand_button"});
    visitTrainer(tourist, "running_count_training_button",
                 {"back_button", "tick_button", "deal_button"});
    visitTrainer(tourist, "true_count_training_button", {"back_button", "a_button", "deal_button"});
    tourist.back();
    tourist.press({"yes_button"});
}

// Whole rounds of the catalogue, so that memory is always read on the same screen.
void changeScenes(drive::Driver& driver, std::size_t atLeast) {
    const auto screens = drive::screenNames();
    // Counts screens but stops only between rounds: with 30 screens and `atLeast` 1000 it makes 34
    // rounds, 1020 changes. With 1 it makes a single round.
    for (std::size_t done = 0; done < atLeast; done += screens.size()) {
        for (const std::string& screen : screens) {
            driver.open(screen);
            engine::director().draw();
        }
    }
}

// Both resident figures are read at the end of a round, so the difference between "visited" and
// "changed" is what the scene changes have added. The peak is read before those changes and covers
// the launch and the tour.
void reportMemory(drive::Driver& driver) {
    changeScenes(driver, 1);
    fmt::print("visited {}\npeak {}\n", residentMegabytes(getpid()), peakMegabytes(getpid()));
    changeScenes(driver, kSceneChanges);
    fmt::print("changed {}\n", residentMegabytes(getpid()));
}

void tour(int argc, char** argv) {
    // Declared before the driver, so that the folder outlives the game that uses it.
    const support::TempFolder folder;
    drive::Driver driver(inWindow(folder.path()));
    engine::director().draw();  // The first frame belongs to the launch.
    Tourist tourist(driver);
    visitByTouch(tourist);
    // Memory is reported after the same tour, and in place of the times.
    if (argc > 1 && std::string_view(argv[1]) == "--memory") return reportMemory(driver);
    for (const auto& [place, seconds] : tourist.secondsByPlace())
        fmt::print("{} {}\n", place, seconds);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    return tavicard::runProgram("tavicard-tour", bench::tour, argc, argv);
}
