#pragma once

#include "rules/Shoe.h"
#include "table/Round.h"

namespace tavicard {

/// What differs from one table to another: how cards leave the shoe, what a hand is played for,
/// and how long the run lasts. The round machine calls it in the order of the functions below.
class House {
public:
    virtual ~House() = default;

    const Shoe& shoe() const { return shoe_; }

    virtual void openRound() {}
    /// Answers whether it took a new shoe.
    virtual bool shuffleIfDue() = 0;
    virtual void placeBet() {}
    virtual poker::Cards dealFirstHand() = 0;
    virtual void deliverPlayerCard(poker::Cards& hand) = 0;
    /// Answers whether it had to take a new shoe for that.
    virtual bool deliverBankerCard(poker::Cards& hand) = 0;
    /// Hears of the player's choice before it is carried out.
    virtual void noteDecision(poker::Strategy /*action*/, const Round& /*round*/) {}
    /// Pays or collects a hand by its result.
    virtual void settle(const Hand& /*hand*/) {}
    /// Answers whether another round follows.
    virtual bool closeRound() = 0;

protected:
    explicit House(Shoe shoe) : shoe_(std::move(shoe)) {}

    Shoe shoe_;
};

}  // namespace tavicard
