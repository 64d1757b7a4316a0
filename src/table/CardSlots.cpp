/*
 * Derives what the banker's and the player's rows show from the round alone, keeping nothing
 * between calls. Each row first becomes a list of faces, is then cut to its newest cards, and is
 * finally copied over a row of empty slots.
 */
#include "table/CardSlots.h"

#include <algorithm>
#include <span>

namespace tavicard {
namespace {

using poker::Cards;

constexpr CardSlots kEmptyRow{kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};

// The result points into `cards`, so callers keep the list in a local variable while they copy.
std::span<const int> newest(const Cards& cards) {
    return std::span(cards).last(std::min(cards.size(), kEmptyRow.size()));
}

Cards bankerFaces(const Round& round) {
    if (round.state > RoundState::Closed) return round.banker;
    return Cards(round.banker.size(), kFaceDown);
}

Cards playerFaces(const Round& round) {
    if (round.state < RoundState::Closed) return {};
    const bool turnedUp = round.state > RoundState::Opened && round.displayHand() != Round::kNoHand;
    Cards faces = turnedUp ? round.hands[round.displayHand()].cards : Cards{};
    // A split hand shows a back in the place of the card that it waits for.
    if (faces.size() < 2) faces.resize(2, kFaceDown);
    return faces;
}

}  // namespace

CardSlots bankerSlots(const Round& round) {
    const Cards faces = bankerFaces(round);
    CardSlots slots = kEmptyRow;
    std::ranges::copy(newest(faces), slots.begin());
    return slots;
}

CardSlots playerSlots(const Round& round) {
    const Cards faces = playerFaces(round);
    CardSlots slots = kEmptyRow;
    // Two cards a and b give {-2, -2, -2, a, b}.
    std::ranges::copy_backward(newest(faces), slots.end());
    return slots;
}

}  // namespace tavicard
