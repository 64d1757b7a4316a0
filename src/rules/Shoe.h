#pragma once

#include <utility>

#include "rules/Poker.h"

namespace tavicard {

/// The six decks that the table and the drills deal from. It is empty until the first shuffle.
class Shoe {
public:
    static constexpr int kDecks = 6;

    Shoe() = default;
    /// A stacked shoe: it deals `cards` in their order, until it is shuffled.
    explicit Shoe(poker::Cards cards) : cards_(std::move(cards)) {}

    /// Starts over with six full decks in random order.
    void shuffle();
    /// The next card. A shoe that is used up is shuffled first.
    int draw();

    const poker::Cards& cards() const { return cards_; }
    int size() const { return static_cast<int>(cards_.size()); }
    /// The index of the next card.
    int position() const { return position_; }
    int remaining() const { return size() - position_; }
    bool isUsedUp() const { return remaining() == 0; }
    /// Whether the shoe is empty, or at least `percent` of it has been dealt.
    bool isDueForShuffle(int percent) const;
    /// Rounded up to half decks; 1 when the shoe is used up, so it can always be divided by.
    float decksLeft() const;

private:
    poker::Cards cards_;
    int position_ = 0;
};

}  // namespace tavicard
