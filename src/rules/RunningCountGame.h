#pragma once

#include <vector>

#include "rules/DrillGame.h"

namespace tavicard {

using RunningCountInnerGame = DrillRound;
using RunningCountGameScheme = DrillScheme<RunningCountInnerGame>;

/// The record of a running-count run. `userAnswers` holds by how much the player changed the count.
struct RunningCountGame : DrillGame<RunningCountInnerGame> {
    enum class State { Start = 1, Ready, DeliverCards, WaitAnswer, Finished };
    static constexpr State kNewRound = State::DeliverCards;

    /// Notes the count that the player gives for the current round, and tells whether it is right.
    bool recordAnswer(int userCount);

    State state{};
    /// The cards of each answered round.
    std::vector<poker::Cards> roundHistory;
};

}  // namespace tavicard
