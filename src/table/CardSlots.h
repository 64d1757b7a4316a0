#pragma once

#include <array>

#include "table/Round.h"

namespace tavicard {

/// What the five overlapping places of a row show, from left to right: a card, or one of the two
/// values below. A longer hand shows its newest five cards.
using CardSlots = std::array<int, 5>;

inline constexpr int kFaceDown = -1;
inline constexpr int kEmptySlot = -2;

/// Filled from the left.
CardSlots bankerSlots(const Round& round);
/// The newest card is always the rightmost.
CardSlots playerSlots(const Round& round);

}  // namespace tavicard
