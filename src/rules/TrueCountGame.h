#pragma once

#include <vector>

#include "rules/DrillGame.h"
#include "rules/TrueCountInnerGame.h"

namespace tavicard {

using TrueCountGameScheme = DrillScheme<TrueCountInnerGame>;

/// The record of a true-count run. `userAnswers` holds the values of the choices picked.
struct TrueCountGame : DrillGame<TrueCountInnerGame> {
    enum class State { Start = 1, Ready, DeliverCards, ShowQuestion, WaitAnswer, Finished };
    static constexpr State kNewRound = State::ShowQuestion;

    /// Notes the choice that the player picks for the current question.
    void recordAnswer(int value, bool right);

    State state{};
    /// For each answer the running count, the decks left and, for a bet, the amount that was shown.
    std::vector<std::vector<float>> roundHistory;
    /// The kind of question behind each answer. After a restart the scheme no longer tells.
    std::vector<TrueCountInnerGame::QuestionType> questionTypes;
};

}  // namespace tavicard
