#pragma once

#include <array>
#include <functional>

#include "platform/Leaderboard.h"
#include "widgets/Widget.h"

namespace tavicard {

/// The tabs of a leaderboard's three periods, of which one is lit: at first the 24 hours.
class PeriodToggles : public Widget {
public:
    /// `onPress` follows every press, also one on the lit tab.
    explicit PeriodToggles(const std::function<void()>& onPress);

    LeaderboardPeriod period() const { return period_; }

private:
    void select(LeaderboardPeriod period);

    std::array<Button*, kPeriodCount> tabs_{};
    LeaderboardPeriod period_ = LeaderboardPeriod::Last24Hours;
};

}  // namespace tavicard
