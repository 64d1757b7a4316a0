/*
 * Deals by moving an index through a shuffled list, so dealt cards stay in place until the next
 * shuffle.
 */
#include "rules/Shoe.h"

#include <cmath>

#include "rules/Chance.h"

namespace tavicard {

void Shoe::shuffle() {
    poker::Cards decks(kDecks * poker::kDeckSize);
    for (int i = 0; i < std::ssize(decks); ++i) decks[i] = i % poker::kDeckSize;
    cards_ = shuffled(std::move(decks));
    position_ = 0;
}

int Shoe::draw() {
    if (isUsedUp()) shuffle();
    return cards_[position_++];
}

bool Shoe::isDueForShuffle(int percent) const {
    // Multiplying avoids a division by zero when empty. At 75 percent, 312 cards are due after
    // 234.
    return position_ * 100 >= size() * percent;
}

float Shoe::decksLeft() const {
    constexpr float kHalfDeck = poker::kDeckSize / 2.F;
    return isUsedUp() ? 1 : std::ceil(static_cast<float>(remaining()) / kHalfDeck) / 2;
}

}  // namespace tavicard
