#pragma once

#include "bridge/PlatformTypes.h"
#include "widgets/PopupPresenter.h"

namespace tavicard {

/// The game-over page. It offers to play on for a diamond, but decides nothing: spending the
/// diamond, and every button except more games, are the owner's business.
class GameOverLayer : public Popup {
public:
    // The tags of its buttons.
    static constexpr int kContinue = 0;  ///< Reported only once the player has confirmed.
    static constexpr int kLeaderboard = 2;
    static constexpr int kNewGame = 3;
    static constexpr int kRateUs = 4;
    static constexpr int kShare = 5;
    static constexpr int kMoreGames = 6;
    static constexpr int kNext = 7;

    /// Gives a diamond to a player who has none.
    static std::shared_ptr<GameOverLayer> create() { return make<GameOverLayer>(); }

    bool init() override;

    /// Both show the session as it is now.
    void updateLabels();
    void updateButtons();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addChoices();
    void addDiamonds();
    void confirmContinue();
    void onPaymentResult(PaymentType type, int result);
    void onSharePosted();

    Label* messageLabel_ = nullptr;
    Label* diamondLabel_ = nullptr;
    Button* continueButton_ = nullptr;
    PopupPresenter popups_{*this, PopupPresenter::Over::Popup};
};

}  // namespace tavicard
