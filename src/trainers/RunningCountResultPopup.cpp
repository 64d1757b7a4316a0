/*
 * Makes one review row per result from the session's finished game, which must be stored there
 * first.
 */
#include "trainers/RunningCountResultPopup.h"

#include "state/Session.h"
#include "trainers/RunningCountResultSprite.h"

namespace tavicard {

RunningCountResultPopup::RunningCountResultPopup() {
    const RunningCountGame& game = Session::getInstance().runningCountGame;
    // The index is shared, so the history and the answers must be as long as the results.
    addRows<RunningCountResultSprite>(game.results, [game](auto& row, std::size_t index) {
        row.setQuestions(game.roundHistory[index]);
        row.setUserCount(game.userAnswers[index]);
    });
}

}  // namespace tavicard
