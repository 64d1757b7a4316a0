#pragma once

#include "table/House.h"
#include "table/RoundObserver.h"

namespace tavicard {

/// Deals and settles rounds of blackjack, one timed step after another. It has no clock and draws
/// nothing: its owner passes the time in, in seconds, and an observer shows what happens.
///
/// The banker has one card until the player is done, draws only while a hand is waiting for him,
/// and stands on every 17. Two cards that make 21 are a blackjack, also after a split.
class RoundMachine {
public:
    /// Idle until `start`; the wait before the first round counts from `now`.
    RoundMachine(House& house, RoundObserver& observer, double now);

    const Round& round() const { return round_; }

    void start();
    /// Leaves the round as it lies, for good.
    void stop() { round_.state = RoundState::WaitGameOver; }

    /// Takes the next step, if its wait is over.
    void update(double now);
    /// Answers false, and does nothing, unless the round allows the action.
    bool act(poker::Strategy action, double now);

private:
    /// A step that keeps the mark lets the next wait count from the step before it, which is
    /// usually over already.
    enum class Mark { Reset, Keep };
    struct Next {
        RoundState state;
        Mark mark = Mark::Reset;
    };
    struct Step {
        RoundState state;
        float wait;
        Next (RoundMachine::*take)();
    };
    static const Step* stepFor(RoundState state);

    void go(Next next, double now);

    // The deal.
    Next openRound();
    Next deal();
    Next layCards();
    Next showBanker();
    Next showHand();
    Next completeSplitHand();

    // The player's turn.
    Next carryOut(poker::Strategy action);
    Next hit();
    Next doubleDown();
    Next split();
    Next endHandAs(BlackjackHandResult result, Next next);
    Next processNextHand(Mark beforeBanker = Mark::Keep);
    Next announceBust();
    Next collectBust();
    Next announceBlackjack();
    Next payBlackjack();
    Next announceSurrender();
    Next collectSurrender();

    // The banker's turn.
    Next drawForBanker();
    Next checkBanker();
    Next processBanker() const;
    Next announceLateBlackjack();
    Next payLateBlackjack();
    Next announceBankerBust();
    Next payBankerBust();
    Next compareHands();
    Next announceResult();
    Next payResult();
    Next nextUnpaidHand();

    // The end.
    Next closeRound();
    Next endGame();

    Hand& currentHand() { return round_.hands[round_.currentHand]; }
    Hand& compareHand() { return round_.hands[round_.compareHand]; }
    /// The first hand with that result, or `Round::kNoHand`.
    int findHand(BlackjackHandResult result) const;
    /// Turns to that hand, and answers whether there is one.
    bool turnTo(int hand);
    /// Answers the hand's best total.
    int drawForPlayer();
    void deliverBankerCard();
    void announceAndSettle(Hand& hand);
    void settle(Hand& hand);
    void refresh() { observer_.onCue(Cue::Refresh); }

    House& house_;
    RoundObserver& observer_;
    Round round_;
    double stepMark_;
};

}  // namespace tavicard
