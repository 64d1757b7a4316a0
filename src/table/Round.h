#pragma once

#include <vector>

#include "rules/Poker.h"

namespace tavicard {

/// A state names the step that comes next. `Idle`, `WaitAction` and `WaitGameOver` have none.
enum class RoundState {
    Idle,
    Start,
    Shuffle,
    Closed,  ///< The cards are laid face down.
    Opened,  ///< The banker's card is turned up.
    Wait,    ///< The player's hand is turned up.
    WaitAction,
    CheckSplit,    ///< A split hand gets its second card.
    OpenedBanker,  ///< The banker draws.
    CheckBanker,
    CheckResult,
    PlayerBust,
    PlayerBustWait,
    PlayerBlackjack,
    PlayerBlackjackWait,
    BankerBust,
    BankerBustWait,
    PlayerBlackjackAfterBankerOpen,
    PlayerBlackjackAfterBankerOpenWait,
    PlayerSurrender,
    PlayerSurrenderWait,
    PlayerAction,  ///< Reserved: no step leads here.
    Result,
    ResultWait,
    Score,
    GameOver,
    WaitGameOver,
};

enum class BlackjackHandResult {
    Pending,  ///< Still in play, or waiting for the banker.
    Blackjack,
    PlayerWin,
    Push,
    DealerWin,
    PlayerBust,
    DealerBust,  ///< Only a banner; no hand has it.
    PlayerSurrender,
    Settled,
};

struct Hand {
    poker::Cards cards;
    BlackjackHandResult result = BlackjackHandResult::Pending;
    bool doubled = false;
};

/// What lies on the table.
struct Round {
    static constexpr int kMostHands = 4;
    static constexpr int kNoHand = -1;

    int handCount() const { return static_cast<int>(hands.size()); }
    /// The index of the hand that the player is to see, or `kNoHand`.
    int displayHand() const { return bankerPlaying ? compareHand : currentHand; }
    const poker::Cards& currentCards() const { return hands[currentHand].cards; }
    bool isPlayersTurn() const {
        return state == RoundState::Wait || state == RoundState::WaitAction;
    }
    /// Whether the player may do that now.
    bool allows(poker::Strategy action) const;

    RoundState state = RoundState::Idle;
    /// One at the deal; each split adds one at the end.
    std::vector<Hand> hands{1};
    /// All face up: there is no hole card.
    poker::Cards banker;
    int currentHand = 0;
    /// The hand being paid or compared after the player's turn; `kNoHand` when none is left.
    int compareHand = 0;
    bool bankerPlaying = false;
};

}  // namespace tavicard
