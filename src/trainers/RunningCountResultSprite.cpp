/*
 * Formats a round's cards and the player's change of count for a review row; no change reads "+0".
 */
#include "trainers/RunningCountResultSprite.h"

#include <fmt/core.h>

namespace tavicard {

void RunningCountResultSprite::setQuestions(const poker::Cards& cards) {
    setQuestionText(poker::Poker::stringFromCards(cards));
}

void RunningCountResultSprite::setUserCount(int change) {
    setAnswerText(fmt::format("{:+}", change));
}

}  // namespace tavicard
