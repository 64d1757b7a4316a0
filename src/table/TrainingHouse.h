#pragma once

#include "rules/BasicStrategyResult.h"
#include "state/TrainingMode.h"
#include "table/House.h"

namespace tavicard {

/// The basic-strategy trainer's house. It deals the kind of hand that is being drilled, never a
/// blackjack, and judges every decision. Nothing is at stake.
class TrainingHouse : public House {
public:
    /// The run ends with the round in which `targetDecisions` is reached.
    TrainingHouse(TrainingMode::Mode mode, int targetDecisions, Shoe shoe = {});

    const BasicStrategyResult& record() const { return record_; }
    int targetDecisions() const { return targetDecisions_; }
    int decisionCount() const { return static_cast<int>(record_.results.size()); }
    int correctCount() const;

    bool shuffleIfDue() override;
    poker::Cards dealFirstHand() override;
    void deliverPlayerCard(poker::Cards& hand) override;
    bool deliverBankerCard(poker::Cards& hand) override;
    void noteDecision(poker::Strategy action, const Round& round) override;
    bool closeRound() override { return decisionCount() < targetDecisions_; }

private:
    int firstCard();
    /// A used-up shoe gives the ace of spades until the round is over.
    int draw() { return shoe_.isUsedUp() ? 0 : shoe_.draw(); }

    TrainingMode::Mode mode_;
    int targetDecisions_;
    BasicStrategyResult record_;
};

}  // namespace tavicard
