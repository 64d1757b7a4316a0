#pragma once

#include "modes/ReviewRow.h"
#include "rules/TrueCountInnerGame.h"

namespace tavicard {

/// A true-count or bet question in the review, with the player's answer.
class TrueCountResultSprite : public ReviewRow {
public:
    using QuestionType = TrueCountInnerGame::QuestionType;

    /// `values` are the running count, the decks left and the bet unit or the balance, as far as
    /// they go.
    void setQuestion(const std::vector<float>& values, QuestionType type);
    void setUserAnswer(int answer, QuestionType type);
};

}  // namespace tavicard
