/*
 * Judges a player's move against the strategy chart and appends the move, the verdict and the
 * cards to parallel lists, which must grow together.
 */
#include "rules/BasicStrategyResult.h"

namespace tavicard {

bool BasicStrategyResult::record(poker::Strategy chosen, const poker::Cards& banker,
                                 const poker::Cards& player, bool maySplit) {
    const bool right = chosen == poker::Poker::getBlackjackStrategy(banker, player, maySplit);
    results.push_back(right);
    chosenStrategies.push_back(chosen);
    playerHands.push_back(player);
    bankerCards.push_back(banker.empty() ? 0 : banker.front());
    return right;
}

}  // namespace tavicard
