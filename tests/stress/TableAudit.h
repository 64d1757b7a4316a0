#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "table/Round.h"

namespace stress {

inline constexpr long double kLargestBalance = 4e18L;

/// Watches the table game, and settles each round anew from its cards and the bet on show.
class TableAudit {
public:
    struct Settlement {
        long double chips = 0;
        /// The table counts its bets in floats, and its sums stop at the largest balance.
        long double slack = 0;
    };

    /// Call it after every frame of the table game. It answers in the frame that ends a round.
    std::optional<Settlement> watch(std::int64_t balance);

private:
    std::int64_t shownBet() const;
    Settlement settle(const tavicard::Round& round) const;

    tavicard::RoundState state_ = tavicard::RoundState::Idle;
    int betUnit_ = 0;
    std::int64_t openingBalance_ = 0;
    std::int64_t bet_ = 0;
    std::set<int> surrendered_;
};

}  // namespace stress
