/*
 * Deals hands to practise on. Where the mode asks for it, cards are made up; the others come from
 * the shoe, and those that would give the player a blackjack are passed over while it lasts. Each
 * decision is recorded, and their count ends the run.
 */
#include "table/TrainingHouse.h"

#include <algorithm>

#include "rules/Chance.h"

namespace tavicard {
namespace {

using poker::Cards;
using poker::Poker;
using Mode = TrainingMode::Mode;

constexpr int kShuffleAtPercent = 75;
constexpr int kSuits = poker::kDeckSize / poker::kRanks;

/// A card that is made up for the deal, and not taken from the shoe.
int inAnySuit(int number) {
    // Numbers count from 1 and cards from 0, so number 5 in the second suit is `kRanks` + 4.
    return randomBelow(kSuits) * poker::kRanks + number - 1;
}

bool willBlackjack(Cards hand, int card) {
    // The hand is a copy, so the trial card does not reach the real one.
    hand.push_back(card);
    return Poker::isBlackjack(hand);
}

}  // namespace

TrainingHouse::TrainingHouse(Mode mode, int targetDecisions, Shoe shoe)
    : House(std::move(shoe)), mode_(mode), targetDecisions_(targetDecisions) {}

int TrainingHouse::correctCount() const {
    return static_cast<int>(std::count(record_.results.begin(), record_.results.end(), true));
}

bool TrainingHouse::shuffleIfDue() {
    const bool due = shoe_.isDueForShuffle(kShuffleAtPercent);
    if (due) shoe_.shuffle();
    return due;
}

Cards TrainingHouse::dealFirstHand() {
    Cards hand{firstCard()};
    if (mode_ == Mode::PairOnly)
        hand.push_back(inAnySuit(Poker::getNumber(hand.front())));
    else
        deliverPlayerCard(hand);
    return hand;
}

int TrainingHouse::firstCard() {
    if (mode_ == Mode::SoftOnly) return inAnySuit(poker::kLowAce);
    if (mode_ == Mode::HardOnly) return inAnySuit(randomBelow(2) == 1 ? poker::kTen : poker::kJack);
    return draw();
}

void TrainingHouse::deliverPlayerCard(Cards& hand) {
    // A blackjack leaves nothing to decide, so the card that would make one is burned.
    while (!shoe_.isUsedUp() && willBlackjack(hand, shoe_.cards()[shoe_.position()])) shoe_.draw();
    hand.push_back(draw());
}

bool TrainingHouse::deliverBankerCard(Cards& hand) {
    hand.push_back(draw());
    // The shoe is never shuffled in the middle of a round, so the machine has no shuffle to
    // announce here.
    return false;
}

void TrainingHouse::noteDecision(poker::Strategy action, const Round& round) {
    record_.record(action, round.banker, round.currentCards(),
                   round.allows(poker::Strategy::Split));
}

}  // namespace tavicard
