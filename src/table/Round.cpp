/*
 * Decides which actions the current hand may take; apart from Hit, Stand and Split, they need
 * exactly two cards.
 */
#include "table/Round.h"

namespace tavicard {

bool Round::allows(poker::Strategy action) const {
    using enum poker::Strategy;
    if (!isPlayersTurn()) return false;
    if (action == Split) return handCount() < kMostHands && poker::Poker::canSplit(currentCards());
    return action == Hit || action == Stand || currentCards().size() == 2;
}

}  // namespace tavicard
