/*
 * Runs the finished game program in a closed-off environment and judges it by exit status, output
 * and the files it leaves. `start` builds the command line for each test, and `failsSaying`
 * describes the one form that a refusal may take. Tests that need the game running wait for a line
 * of its verbose output before they go on, then stop it with SIGTERM and expect a normal exit.
 */
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace tavicard {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using support::Process;

// SDL's dummy drivers let the game run without a screen or a sound card.
constexpr const char* kUnseenDisplay = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";

// The regex must match the whole output, and its middle part admits no line break, so a second
// line of output fails the test.
auto failsSaying(const std::string& words) {
    return Pair(1, AllOf(MatchesRegex("tavicard: [^\n]*\n"), HasSubstr(words)));
}

class GameProgram : public Test {
protected:
    /// With the temporary folder as its home and its working folder, and no display.
    Process start(const std::string& arguments, const std::string& environment = "",
                  const std::string& program = GAME_PROGRAM) {
        // `env` removes the variables first and then applies the assignments, so a test can still
        // set SDL_VIDEODRIVER or XDG_DATA_HOME through `environment`. Without the removal, the
        // settings of the developer's desktop would leak in.
        return Process("env -C '" + folder.path() + "' -u DISPLAY -u WAYLAND_DISPLAY" +
                       " -u SDL_VIDEODRIVER -u XDG_DATA_HOME HOME='" + folder.path() + "' " +
                       environment + " '" + program + "' " + arguments);
    }

    support::TempFolder folder;
};

TEST_F(GameProgram, AnswersHelpAndVersionWithoutTouchingAnything) {
    EXPECT_THAT(start("--help").finish(), Pair(0, HasSubstr("--data-dir")));
    EXPECT_THAT(start("--version").finish(), Pair(0, MatchesRegex("Tavicard [0-9.]+\n")));
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(GameProgram, SaysInOneLineWhatIsWrong) {
    // A plain file, so that `file/game` below can never become a folder.
    engine::Files::write(folder / "file", "");
    // None of these runs has a display, yet only the first complains of it: arguments and the data
    // folder are checked earlier. The height 99999999999 does not fit in a 32-bit integer.
    const std::pair<const char*, const char*> cases[]{
        {"", "no display"},
        {"--jokers", "--jokers"},
        {"--size 640", "--size"},
        {"--size 0x0", "--size"},
        {"--size 640x1136x2", "--size"},
        {"--size 640x99999999999", "--size"},
        {"--server http://scores.example", "https"},
        {"--data-dir ''", "--data-dir"},
        {"--data-dir file/game", "cannot write to the data folder"},
    };
    for (const auto& [arguments, complaint] : cases)
        EXPECT_THAT(start(arguments).finish(), failsSaying(complaint)) << arguments;
}

TEST_F(GameProgram, RefusesToStartWithoutItsAssets) {
    fs::create_directory(folder / "bin");
    fs::copy_file(GAME_PROGRAM, folder / "bin/tavicard");
    // The link gives the copy the same `lib` neighbour as the real program, so that only the
    // assets are absent.
    fs::create_symlink(fs::path(GAME_PROGRAM).parent_path() / "../lib", folder / "lib");
    EXPECT_THAT(start("", kUnseenDisplay, folder / "bin/tavicard").finish(), failsSaying("assets"));
}

TEST_F(GameProgram, LeavesADamagedSaveAloneUntilItCanTellThePlayer) {
    engine::Files::write(folder / "state.db", std::string(4096, 'x'));
    // Without a display the player could not be told, so the damaged file must keep its name for a
    // later start.
    EXPECT_THAT(start("--data-dir .").finish(), failsSaying("no display"));
    EXPECT_FALSE(fs::exists(folder / "state.db.damaged"));
}

TEST_F(GameProgram, KeepsASecondCopyOutAndEndsCleanlyWhenAskedTo) {
    Process first = start("--verbose", kUnseenDisplay);
    // Waits until the first copy is really running. Otherwise the second might take the folder
    // first.
    first.skipTo("scene: LanguageScene");
    EXPECT_THAT(start("", kUnseenDisplay).finish(), failsSaying("another copy"));
    EXPECT_THAT(first.stopWith(SIGTERM), Pair(0, _));
    EXPECT_TRUE(fs::exists(folder / ".local/share/tavicard/state.db"));
}

TEST_F(GameProgram, PlaysWithoutASoundCardInTheXdgFolder) {
    // Unlike `dummy`, `none` gives SDL no audio driver to open, and the game must reach its first
    // popup all the same.
    Process game = start("--verbose", "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none XDG_DATA_HOME='" +
                                          folder / "data" + "'");
    game.skipTo("popup: LanguageLayer");
    EXPECT_THAT(game.stopWith(SIGTERM), Pair(0, _));
    EXPECT_TRUE(fs::exists(folder / "data/tavicard/state.db"));
}

}  // namespace
}  // namespace tavicard
