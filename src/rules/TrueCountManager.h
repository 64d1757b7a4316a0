#pragma once

#include <vector>

#include "engine/core/Clock.h"
#include "rules/DrillEngine.h"
#include "rules/TrueCountGame.h"

namespace tavicard {

/// The true-count drill: its questions, its answer choices, and the tick that starts a run.
class TrueCountManager : public DrillEngine<TrueCountGame> {
public:
    /// Ticks about once a second. A tick in `Ready` brings up the first question.
    void run() override;

    /// Rounded down, also below zero.
    static int calculateTrueCount(int runningCount, float decksLeft);

    /// `count` consecutive numbers in random order, with `trueCount` at `rightIndex`.
    static std::vector<int> generateRandomTrueCountAnswers(int trueCount, int count,
                                                           int& rightIndex);
    /// `count` positive bets in chips, with the right one at `rightIndex` only: a unit less than
    /// the true count, but at least one. Throws `std::out_of_range` unless `count` is 1 to 4.
    static std::vector<int> generateRandomBetAnswers(int trueCount, int betUnit, int count,
                                                     int& rightIndex);

    /// New random questions for a ranked level, 0 easy to 4 legendary; none for any other.
    static TrueCountGameScheme makeScheme(int level);

private:
    double lastTick_ = engine::now();
};

}  // namespace tavicard
