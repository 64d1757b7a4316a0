#pragma once

#include <vector>

#include "rules/Poker.h"

namespace tavicard {

/// The decisions of one basic-strategy run. Entry i of every list belongs to decision i.
struct BasicStrategyResult {
    /// Notes a decision before it is carried out, and tells whether the chart agrees with it.
    bool record(poker::Strategy chosen, const poker::Cards& banker, const poker::Cards& player,
                bool maySplit = true);

    std::vector<bool> results;
    std::vector<poker::Strategy> chosenStrategies;
    std::vector<poker::Cards> playerHands;
    /// The banker's first card, or 0 when there was none.
    poker::Cards bankerCards;
};

}  // namespace tavicard
