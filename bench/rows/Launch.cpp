/*
 * Times how long a window program takes to start, the game against a bare SDL window, and reports
 * the pair as one row whose target is twice the floor.
 */
#include "kit/Game.h"
#include "kit/WindowProgram.h"
#include "rows/Rows.h"
#include "support/TempFolder.h"

namespace bench {
namespace {

constexpr int kLaunches = 15;

template <class Start>
double secondsToFirstFrame(const Start& start) {
    const double before = steadySeconds();
    // The program keeps a name so that it outlives the second clock reading; its destruction then
    // stays out of the measured time.
    const WindowProgram program = start();
    return steadySeconds() - before;
}

}  // namespace

Rows measureLaunch() {
    const support::TempFolder folder;
    passFirstRun(folder.path());
    const Pair seconds = mediansInTurn(
        kLaunches,
        [&] { return secondsToFirstFrame([&] { return WindowProgram::game(folder.path()); }); },
        [] { return secondsToFirstFrame(WindowProgram::bare); });
    return {
        {"launch to the first frame", "a bare SDL window", seconds, kMilliseconds, {.times = 2}}};
}

}  // namespace bench
