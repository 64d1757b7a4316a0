#pragma once

#include <string>

#include "state/Score.h"

namespace tavicard {

/// A line, with a break before it, for each period in which `score` would rank on that board.
std::string rankLines(int gameId, const Score& score);

}  // namespace tavicard
