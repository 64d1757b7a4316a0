/*
 * Keeps the money and the card count of a table. openRound copies the wallet into a working
 * balance, placeBet derives the stake from that and the true count, settle moves the balance hand
 * by hand, and closeRound writes the outcome back. Cards are taken through draw, which keeps the
 * running count in step with the shoe.
 */
#include "table/ChipHouse.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "state/Utils.h"

namespace tavicard {
namespace {

constexpr int kShuffleAtPercent = 90;
constexpr float kBlackjackPays = 1.5F;

// The further the count runs in the player's favour, the harder the table presses.
constexpr std::array kBetRamp{1, 1, 3, 6, 10, 15, 20};  // by true count, 0 to 6 and over

}  // namespace

ChipHouse::ChipHouse(std::int64_t& wallet, Shoe shoe)
    : House(std::move(shoe)), wallet_(wallet), openingBalance_(wallet), balance_(wallet) {}

// Floor rounds a negative count away from zero: -1 with two decks left is -0.5 and gives -1, where
// a plain cast would give 0.
int ChipHouse::getTrueCount() const {
    return static_cast<int>(std::floor(static_cast<float>(runningCount_) / getNoOfDecks()));
}

void ChipHouse::openRound() {
    balance_ = openingBalance_ = wallet_;
}

bool ChipHouse::shuffleIfDue() {
    const bool due = shoe_.isDueForShuffle(kShuffleAtPercent);
    if (due) shuffle();
    return due;
}

void ChipHouse::placeBet() {
    // A debt stakes nothing: a negative bet would pay for losing.
    const auto chips = static_cast<float>(std::max<std::int64_t>(balance_, 0));
    const std::int64_t base = std::llround(chips / static_cast<float>(betUnitDivisor_));
    // With 100,000 chips and a divisor of 1000 the base is 100; a true count of 3 picks 6 from the
    // ramp, for a bet of 600. Negative counts use the first entry.
    const int ramp = kBetRamp[std::clamp<int>(getTrueCount(), 0, kBetRamp.size() - 1)];
    bet_ = ramp == 1 ? base : Utils::timeTwo64WithMinMax(base, ramp);
}

bool ChipHouse::deliverBankerCard(poker::Cards& hand) {
    // Asked before the draw, because draw itself shuffles a used-up shoe and the answer would be
    // lost.
    const bool needsNewShoe = shoe_.isUsedUp();
    hand.push_back(draw());
    return needsNewShoe;
}

void ChipHouse::settle(const Hand& hand) {
    balance_ = Utils::sumTwo64WithMinMax(balance_, winnings(hand));
}

bool ChipHouse::closeRound() {
    // Opened with 1000, 500 bought meanwhile and 200 lost: the balance is 800, and the wallet ends
    // at 1300.
    const std::int64_t bought = Utils::substractTwo64WithMinMax(wallet_, openingBalance_);
    wallet_ = Utils::sumTwo64WithMinMax(balance_, bought);
    bet_ = 0;
    return wallet_ > 0;
}

void ChipHouse::shuffle() {
    shoe_.shuffle();
    runningCount_ = 0;
}

int ChipHouse::draw() {
    if (shoe_.isUsedUp()) shuffle();
    const int card = shoe_.draw();
    runningCount_ += poker::Poker::getCount(card);
    return card;
}

// For a bet of 100, a blackjack gives 150, a doubled win 200 and a surrender -50.
std::int64_t ChipHouse::winnings(const Hand& hand) const {
    using enum BlackjackHandResult;
    const std::int64_t stake = hand.doubled ? Utils::timeTwo64WithMinMax(bet_, 2) : bet_;
    switch (hand.result) {
        case Blackjack: return Utils::timeTwo64FloatWithMinMax(bet_, kBlackjackPays);
        case PlayerWin: return stake;
        case DealerWin:
        case PlayerBust: return -stake;
        case PlayerSurrender: return -(bet_ / 2);
        default: return 0;
    }
}

}  // namespace tavicard
