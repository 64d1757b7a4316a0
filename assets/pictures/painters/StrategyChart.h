#pragma once

#include <array>

#include "painters/Painter.h"
#include "painters/Theme.h"

namespace pictures {

/// The colours of the actions, on their buttons and in the chart, by `poker::Strategy` value.
inline constexpr std::array kActionTones{kStop, kGo, kRaise, kSlate, kSky};

struct ChartWords {
    Label title;
    Label dealerCard;
    std::array<Label, 3> sections;  ///< Hard hands, soft hands and pairs.
    std::array<Label, kActionTones.size()> actions;
    Label footnote;
};

/// Every cell is the answer of `poker::Poker::getBlackjackStrategy` for a hand of two cards.
Painter strategyChart(const ChartWords& words);

}  // namespace pictures
