/*
 * Files each answered question as the numbers it showed, next to its type, before the answer is
 * counted.
 */
#include "rules/TrueCountGame.h"

namespace tavicard {
namespace {

std::vector<float> valuesShown(const TrueCountInnerGame& question) {
    using enum TrueCountInnerGame::QuestionType;
    std::vector values{static_cast<float>(question.runningCount), question.decksLeft};
    // A bet question adds a third value: count 6, 2.5 decks and unit 50 give 6, 2.5, 50.
    if (question.questionType == TrueCountQuestion) return values;
    const int amount =
        question.questionType == BetUnitQuestion ? question.betUnit : question.balance;
    values.push_back(static_cast<float>(amount));
    return values;
}

}  // namespace

void TrueCountGame::recordAnswer(int value, bool right) {
    const TrueCountInnerGame question = currentRound();
    // Both lists grow together, so one index fits both.
    roundHistory.push_back(valuesShown(question));
    questionTypes.push_back(question.questionType);
    countAnswer(value, right);
}

}  // namespace tavicard
