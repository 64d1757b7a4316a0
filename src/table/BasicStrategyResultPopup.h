#pragma once

#include "modes/ReviewPopup.h"
#include "rules/Poker.h"

namespace tavicard {

/// One decision: the cards that the player saw, and the action chosen.
class BasicStrategyResultSprite : public ReviewRow {
public:
    void setCards(int bankerCard, const poker::Cards& hand);
    void setUserStrategy(poker::Strategy action);
};

/// Reviews the session's `basicStrategyResult`, as it is when the popup is made.
class BasicStrategyResultPopup : public ReviewPopup {
public:
    static std::shared_ptr<BasicStrategyResultPopup> create() {
        return make<BasicStrategyResultPopup>();
    }

    bool init() override;
};

}  // namespace tavicard
