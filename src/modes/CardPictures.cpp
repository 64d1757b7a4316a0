/*
 * Names card pictures by number and draws random tilts.
 */
#include "modes/CardPictures.h"

#include "rules/Chance.h"

namespace tavicard {

std::string cardFace(int card) {
    return "card" + std::to_string(card) + ".png";
}

// Whole degrees from -4 to 4; zero is twice as likely as any other.
float randomTilt() {
    constexpr int kMostDegrees = 4;
    const auto degrees = static_cast<float>(randomBelow(kMostDegrees + 1));
    return randomBelow(2) == 1 ? degrees : -degrees;
}

}  // namespace tavicard
