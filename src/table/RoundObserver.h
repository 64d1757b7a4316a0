#pragma once

#include "table/Round.h"

namespace tavicard {

/// The moments of a round that are seen or heard.
enum class Cue {
    Refresh,  ///< Show the table as it is now. A card dealt afterwards waits for the next refresh.
    RoundOpened,
    Shuffled,
    BetPlaced,  ///< The first cards are about to be dealt.
    Decided,    ///< The player has chosen an action, which is carried out next.
    CardLaid,
    BankerShown,
    HandShown,
    HandSplit,
    TurnEnded,
    RoundClosed,
    GameOver,
};

/// What the hand that was just shown has earned.
enum class Payout { Nothing, Win, DoubledWin, Blackjack };

/// Follows a round machine. It may read the round, but not act on it from inside a call.
class RoundObserver {
public:
    virtual ~RoundObserver() = default;

    virtual void onCue(Cue cue) = 0;
    virtual void onResult(BlackjackHandResult result) = 0;
    /// Follows each result, once there has been time to read it.
    virtual void onPayout(Payout payout) = 0;
};

}  // namespace tavicard
