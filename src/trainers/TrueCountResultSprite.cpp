/*
 * Writes a true-count question and its answer as short texts for a review row.
 */
#include "trainers/TrueCountResultSprite.h"

#include <fmt/core.h>

#include "state/Utils.h"

namespace tavicard {

using enum TrueCountInnerGame::QuestionType;

// Each part is added only if its value is there. A bet-unit question with 5, 2.5 and 100 starts
// "RC:5  DL:2.5  BU:" and ends with the short dollar form of 100.
void TrueCountResultSprite::setQuestion(const std::vector<float>& values, QuestionType type) {
    std::string text;
    if (!values.empty()) text += fmt::format("RC:{:.0f}", values[0]);
    if (values.size() > 1) text += fmt::format("  DL:{:.1f}", values[1]);
    if (values.size() > 2 && type != TrueCountQuestion) {
        text += type == BetUnitQuestion ? "  BU:" : "  BL:";
        text += Utils::convertToShortDollar(static_cast<std::int64_t>(values[2]));
    }
    setQuestionText(std::move(text));
}

void TrueCountResultSprite::setUserAnswer(int answer, QuestionType type) {
    setAnswerText(type == TrueCountQuestion ? fmt::format("{:+}", answer)
                                            : Utils::convertToShortDollar(answer));
}

}  // namespace tavicard
