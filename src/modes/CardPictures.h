#pragma once

#include <string>

#include "widgets/EngineNames.h"

namespace tavicard {

inline constexpr Size kCardSize{168, 225};
inline constexpr const char* kCardBack = "cardBackground.png";

/// The picture of a card's face.
std::string cardFace(int card);

/// A few degrees either way, as if the card were laid by hand.
float randomTilt();

}  // namespace tavicard
