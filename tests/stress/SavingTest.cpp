/*
 * Checks that a save is stored whole or not at all, whether the process is killed or the disk is
 * full. Each save is a number from which all stored values are derived, so a loaded game tells
 * which save it holds and whether its parts belong together. In the kill test a child process
 * saves without pause and reports through shared memory, while the parent kills it and starts the
 * next child on the same folder.
 */
#include <atomic>
#include <thread>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bridge/PaymentManager.h"
#include "engine/io/Files.h"
#include "state/PlayerManager.h"
#include "state/Session.h"
#include "stress/Dice.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

namespace stress {
namespace {

using namespace tavicard;
using Grade = GradeSystem::Grade;

constexpr std::int64_t kFirstSave = 10'000;

// Each stored document carries the number of the save. The name's length varies, so that pages come
// and go.
std::string nameIn(std::int64_t save) {
    // Save 10'000 has 7000 letters before its number, the next ones 7997 and 8994, and then it
    // drops to 991.
    return std::string(save * 997 % 9000, 'x') + std::to_string(save);
}

std::vector<int> avatarsIn(std::int64_t save) {
    return {15 + static_cast<int>(save % 55)};
}

Grade gradeIn(std::int64_t save) {
    return static_cast<Grade>(save % 5);
}

void saveAs(std::int64_t save) {
    Session& session = Session::getInstance();
    session.player.balance = save;
    session.player.name = nameIn(save);
    session.settings.player_signature = std::to_string(save);
    PlayerManager::getInstance().unlockedAvatarIndices = avatarsIn(save);
    PlayerManager::getInstance().achievements[Training::Type::TrueCount].grades = {gradeIn(save)};
    session.save();
}

/// The number of the save that the game has loaded; -1 when its documents disagree.
std::int64_t loadedSave() {
    const Session& session = Session::getInstance();
    const PlayerManager& roster = PlayerManager::getInstance();
    // The balance names the save, and everything else must match what `saveAs()` would have
    // written for that number.
    const std::int64_t save = session.player.balance;
    const bool whole = session.player.name == nameIn(save) &&
                       session.settings.player_signature == std::to_string(save) &&
                       roster.unlockedAvatarIndices == avatarsIn(save) &&
                       roster.getGrade(Training::Type::TrueCount, 0) == gradeIn(save);
    return whole ? save : -1;
}

class SavingTest : public support::GameTest {
protected:
    /// In memory that a child process shares.
    struct Progress {
        // Zero means that the child has not loaded yet. A torn save gives -1, which also ends the
        // parent's wait and then fails the test.
        std::atomic<std::int64_t> loaded = 0;
        std::atomic<std::int64_t> saved = 0;
    };

    SavingTest() {
        launchAsRegular([] { saveAs(kFirstSave); });
        quit();
    }
    ~SavingTest() override { munmap(&progress, sizeof progress); }

    /// Starts the game in a process of its own, and kills it that long after it began to save.
    void launchAndKill(std::chrono::microseconds delay) {
        progress.loaded = 0;
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        // The child never returns from here, or it would go on as a second copy of the test
        // runner.
        if (game == 0) saveForEver();
        while (progress.loaded == 0) {
            // With WNOHANG the answer is 0 as long as the child runs, so a child that dies while
            // loading fails the test instead of hanging it.
            ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "the game did not start";
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(delay);
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        // Shows that the kill ended the child, and not a crash or an exit of its own.
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
    }

    void buyChipsAndPlayARound() {
        PaymentManager::getInstance().process(PaymentType::Chips1M,
                                              PaymentManager::kPaymentSucceeded);
        pressAndSettle("enter_game_button");
        pressAndSettle("next_button");
        waitUntil([this] { return canPress("stand_button"); });
        press("stand_button");
        wait(12);
        driver().back();
        settle();
        pressAndSettle("yes_button");
        pressAndSettle(canPress("next_button") ? "next_button" : "back_button");
        leaveThroughAdvertisement();
        // The first save holds only 10'000 chips, so the purchase must have counted in memory
        // although the disk took nothing.
        EXPECT_GT(Session::getInstance().player.balance, 900'000);
    }

    // MAP_SHARED lets both processes see the same counters after the fork. An ordinary member
    // would be copied, and the parent would wait for ever.
    Progress& progress = *std::construct_at(static_cast<Progress*>(mmap(
        nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)));

private:
    // An exception that escapes ends the child at once, because of `noexcept`, and does not unwind
    // into the test runner's code.
    [[noreturn]] void saveForEver() noexcept {
        // The kernel kills the child when its parent dies, so the endless loop cannot outlive the
        // test.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        launch({160, 284});
        // The assignment runs from right to left: `saved` is set before `loaded` lets the parent
        // go on.
        progress.loaded = progress.saved = loadedSave();
        // The counter moves only after `saveAs()` has returned. A kill in between leaves save
        // 10'007 on the disk and 10'006 in `saved`, hence the two values that the test accepts.
        for (;; ++progress.saved) saveAs(progress.saved + 1);
    }
};

TEST_F(SavingTest, AKilledGameStartsAgainWithTheWholeOfItsLastSave) {
    constexpr int kKills = 200;
    Dice dice(1);
    std::int64_t finished = kFirstSave;
    // Each round checks what the kill before it left behind, so one more launch is needed to check
    // the last of the 200.
    for (int kills = 0; kills <= kKills; ++kills) {
        ASSERT_NO_FATAL_FAILURE(launchAndKill(std::chrono::microseconds(dice.below(10'000))));
        // The kill may have come between a commit and its report.
        ASSERT_THAT(progress.loaded.load(), testing::AnyOf(finished, finished + 1))
            << "after " << kills << " kills";
        finished = progress.saved;
    }
    EXPECT_GT(finished, kFirstSave);
    EXPECT_FALSE(engine::Files::exists(folder / "state.db.damaged"));
}

TEST_F(SavingTest, TheGamePlaysOnWhenTheDiskFillsAndTheLastSaveSurvives) {
    launchToMenu();
    {
        const support::FullDisk disk(0);
        buyChipsAndPlayARound();
        quit();
    }
    launch();
    EXPECT_EQ(loadedSave(), kFirstSave);
}

TEST_F(SavingTest, TheGameStartsOnAFullDiskAndSavesAgainOnceThereIsRoom) {
    {
        const support::FullDisk disk(0);
        launch();
        EXPECT_EQ(loadedSave(), kFirstSave);
        waitForScene("MainScene");
        buyChipsAndPlayARound();
    }
    // The game that started on the full disk is still running here, and it is the one that must be
    // able to save again.
    saveAs(kFirstSave + 1);
    launch();
    EXPECT_EQ(loadedSave(), kFirstSave + 1);
}

}  // namespace
}  // namespace stress
