#pragma once

#include "state/TrainingMode.h"

namespace tavicard {

// The stored options of each trainer's custom level. A stored number may lie outside the range
// given here; the level choosers decide what it means.

struct BasicStrategySettings {
    TrainingMode::Mode mode = TrainingMode::Mode::AllCards;
    bool show_point_display = false;

    bool operator==(const BasicStrategySettings&) const = default;
};

struct RunningCountSettings {
    int card_set = 1;         ///< The size of a round: 0 small, 1 medium, 2 large.
    bool flip_card = true;    ///< Dealt cards turn face down again.
    int flip_card_speed = 0;  ///< 0 normal, 1 fast.

    bool operator==(const RunningCountSettings&) const = default;
};

struct TrueCountSettings {
    int mode = 0;            ///< The kind of question, 0 to 2.
    int deck_left_unit = 0;  ///< 0 half decks, 1 whole decks.

    bool operator==(const TrueCountSettings&) const = default;
};

}  // namespace tavicard
