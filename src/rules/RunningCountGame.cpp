/*
 * Checks the player's total against `currentCount`, but hands on the answer as its difference from
 * `previousCount`.
 */
#include "rules/RunningCountGame.h"

namespace tavicard {

bool RunningCountGame::recordAnswer(int userCount) {
    const bool right = userCount == currentCount;
    roundHistory.push_back(roundCards);
    countAnswer(userCount - previousCount, right);
    return right;
}

}  // namespace tavicard
