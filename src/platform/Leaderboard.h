#pragma once

#include <array>
#include <vector>

#include "state/Score.h"

namespace tavicard {

// The score server's keys for the boards. A trainer has one board for each level index.
inline constexpr int RECORD_GAME_ID = 14;
inline constexpr int TABLE_GAME_ID = 15;
inline constexpr int BASIC_STRATEGY_GAME_ID = 16;
inline constexpr int RUNNING_COUNT_GAME_ID = 17;
inline constexpr int TRUE_COUNT_GAME_ID = 18;

enum class LeaderboardPeriod { Last24Hours, Last7Days, Last30Days };

inline constexpr std::size_t kPeriodCount = 3;

constexpr std::size_t indexOf(LeaderboardPeriod period) {
    return static_cast<std::size_t>(period);
}

/// A board: for each period its rows, the best first.
using ScoreLists = std::array<std::vector<Score>, kPeriodCount>;
/// For each period a place counted from 1, or 0 for none.
using Ranks = std::array<int, kPeriodCount>;

}  // namespace tavicard
