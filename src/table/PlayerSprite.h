#pragma once

#include <cstdint>

#include "engine/core/Slot.h"
#include "social/RemoteAvatar.h"

namespace tavicard {

/// One player's seat at a table: avatar, name, balance, bet or winnings, and a button to select it.
class PlayerSprite : public Widget {
public:
    static std::shared_ptr<PlayerSprite> create() { return make<PlayerSprite>(); }

    bool init() override;
    /// The handler gets the select button, which plays no click.
    void setCallbackFunc(PressHandler handler) { callback_ = std::move(handler); }

    void setName(std::string name) { nameLabel_->setString(std::move(name)); }
    void setBalance(std::int64_t balance, bool shortForm, bool animated = true);
    /// The bet and the amount won share a place, so each of these hides the other.
    void setBet(std::int64_t bet);
    void setAmountWon(std::int64_t amount, bool animated);

    void setAvatarIndex(int index) { avatar_->setAvatarIndex(index); }
    void setAvatarImage(const std::string& path) { avatar_->setAvatarImage(path); }
    void setAvatarUrl(const std::string& id, const std::string& url) {
        avatar_->setAvatarUrl(id, url);
    }

    void showBalance() { balanceLabel_->setVisible(true); }
    void hideBalance() { balanceLabel_->setVisible(false); }
    void showBet() { betLabel_->setVisible(true); }
    void hideBet() { betLabel_->setVisible(false); }
    void showAmountWon() { amountWonLabel_->setVisible(true); }
    void hideAmountWon() { amountWonLabel_->setVisible(false); }
    void showButton() { selectButton_->setVisible(true); }
    void hideButton() { selectButton_->setVisible(false); }
    void setIsBanker(bool isBanker) { bankerMarker_->setVisible(isBanker); }
    void setBorderVisible(bool visible) { border_->setVisible(visible); }

private:
    Label* addMoneyLabel(const char* font, float y);
    void addSelectButton();
    void applyMoneyText() { balanceLabel_->setString(balanceText_); }

    RemoteAvatar* avatar_ = nullptr;
    Sprite* bankerMarker_ = nullptr;
    Label* nameLabel_ = nullptr;
    Label* balanceLabel_ = nullptr;
    Label* betLabel_ = nullptr;
    Label* amountWonLabel_ = nullptr;
    Button* selectButton_ = nullptr;
    Sprite* border_ = nullptr;
    /// The newest, so that a bounce under way cannot bring back an older.
    std::string balanceText_;
    engine::Slot<void(Node*)> callback_;
};

}  // namespace tavicard
