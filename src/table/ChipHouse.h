#pragma once

#include <cstdint>

#include "table/House.h"

namespace tavicard {

/// The table game's house. It keeps the Hi-Lo count, bets by it, and plays for the user's chips.
class ChipHouse : public House {
public:
    static constexpr int kDefaultBetUnit = 1000;

    /// A round is played with a copy of `wallet`, and only a finished round changes it. Chips that
    /// reach it in the meantime stay.
    explicit ChipHouse(std::int64_t& wallet, Shoe shoe = {});

    /// The base bet is the balance divided by this.
    void setBetUnit(int divisor) { betUnitDivisor_ = divisor; }

    /// Can fall below zero within a round.
    std::int64_t balance() const { return balance_; }
    /// The stake of every hand of the round; 0 between rounds.
    std::int64_t bet() const { return bet_; }
    int runningCount() const { return runningCount_; }
    float getNoOfDecks() const { return shoe_.decksLeft(); }
    int getTrueCount() const;

    void openRound() override;
    bool shuffleIfDue() override;
    void placeBet() override;
    poker::Cards dealFirstHand() override { return {draw(), draw()}; }
    void deliverPlayerCard(poker::Cards& hand) override { hand.push_back(draw()); }
    bool deliverBankerCard(poker::Cards& hand) override;
    void settle(const Hand& hand) override;
    bool closeRound() override;

private:
    void shuffle();
    int draw();
    /// Negative for a loss.
    std::int64_t winnings(const Hand& hand) const;

    std::int64_t& wallet_;
    std::int64_t openingBalance_;
    std::int64_t balance_;
    std::int64_t bet_ = 0;
    int betUnitDivisor_ = kDefaultBetUnit;
    int runningCount_ = 0;
};

}  // namespace tavicard
