#pragma once

#include <string_view>

#include "rules/Poker.h"

namespace support {

/// Cards from a text such as "As Th 7": a rank from "A23456789TJQK" and a suit from "shcd". Where
/// the suit is left out it changes from card to card, so that no flush comes about by accident.
tavicard::poker::Cards cards(std::string_view text);

}  // namespace support
