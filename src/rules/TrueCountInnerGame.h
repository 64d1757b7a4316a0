#pragma once

#include "rules/DrillScheme.h"

namespace tavicard {

/// One question of the true-count drill.
struct TrueCountInnerGame : DrillRound {
    /// The last two both ask for the bet; they differ in which amount the player is shown.
    enum class QuestionType { TrueCountQuestion, BetUnitQuestion, BalanceQuestion };
    /// 1 to 6, 0.5 to 5.5, or either.
    enum class Decks { Whole, Half, Mixed };
    struct CountRange {
        int lowest;
        int highest;
    };

    /// A question with random decks left, a random running count and, for a bet, a random unit.
    static TrueCountInnerGame makeRandom(QuestionType type, Decks decks, CountRange counts);

    QuestionType questionType = QuestionType::TrueCountQuestion;
    int runningCount = 0;
    float decksLeft = 0;
    /// 10 to 1,000 in steps of 10, and a thousand times that; both 0 unless the bet is asked for.
    int betUnit = 0;
    int balance = 0;
};

}  // namespace tavicard
