#pragma once

#include "drive/Driver.h"
#include "rules/Poker.h"

namespace support {

/// Rigs the random numbers, so that the next shuffle puts these cards on top. Nothing else may draw
/// a random number before that.
void stackNextShoe(std::string_view top);

/// The card pictures in the upper or the lower row from left to right, as in "A 10 #", where "#" is
/// a card's back.
std::string bankerRow(const drive::Driver& driver);
std::string playerRow(const drive::Driver& driver);

}  // namespace support
