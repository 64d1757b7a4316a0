#pragma once

#include "engine/core/Slot.h"
#include "widgets/AvatarSprite.h"
#include "widgets/Widget.h"

namespace tavicard {

/// The bar across the top of the menus: avatar, name, balance, and a button to buy chips.
class PlayerTopSprite : public Widget {
public:
    enum class MemberType { Basic, Vip };

    /// Puts a bar at the top of `screen`, showing the user. The bar plays no click of its own.
    static PlayerTopSprite* addTo(Widget& screen, PressHandler onBuyChips);

    bool init() override;
    void setCallbackFunc(PressHandler handler) { callback_ = std::move(handler); }

    /// Name, balance and avatar, as the session has them now.
    void showUser();
    void setName(std::string name) { nameLabel_->setString(std::move(name)); }
    void setBalance(std::int64_t balance, bool animated);
    void setAvatarIndex(int index) { avatar_->setAvatarIndex(index); }
    void setAvatarImage(const std::string& path) { avatar_->setAvatarImage(path); }
    /// The badge stays hidden.
    void setMemberType(MemberType type);

private:
    void setUpAvatar();
    void setUpLabels();
    void writeBalance();

    Label* nameLabel_ = nullptr;
    Label* balanceLabel_ = nullptr;
    AvatarSprite* avatar_ = nullptr;
    Sprite* badge_ = nullptr;
    std::int64_t shownBalance_ = 0;
    engine::Slot<void(Node*)> callback_;
};

}  // namespace tavicard
