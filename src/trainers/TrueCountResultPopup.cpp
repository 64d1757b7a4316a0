/*
 * Makes one review row per result from the session's stored true-count game.
 */
#include "trainers/TrueCountResultPopup.h"

#include "state/Session.h"
#include "trainers/TrueCountResultSprite.h"

namespace tavicard {

TrueCountResultPopup::TrueCountResultPopup() {
    const TrueCountGame& game = Session::getInstance().trueCountGame;
    addRows<TrueCountResultSprite>(game.results, [game](auto& row, std::size_t index) {
        // The type goes to both calls, since it decides how the question and the answer are
        // written.
        row.setQuestion(game.roundHistory[index], game.questionTypes[index]);
        row.setUserAnswer(game.userAnswers[index], game.questionTypes[index]);
    });
}

}  // namespace tavicard
