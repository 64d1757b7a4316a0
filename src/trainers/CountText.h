#pragma once

#include <string>

#include "rules/RunningCountGame.h"

namespace tavicard {

/// "+2", "-1" or "0".
std::string signedCount(int count);

/// Tells the player what the count was, what it is now, and what each card of the round did to it.
std::string explainRound(const RunningCountGame& game);

}  // namespace tavicard
