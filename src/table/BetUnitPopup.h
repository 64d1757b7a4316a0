#pragma once

#include "widgets/ChoicePopup.h"

namespace tavicard {

class BetUnitSprite : public ChoiceRow {
public:
    void setBetUnit(int unit) { setText("1/" + std::to_string(unit)); }
};

/// Asks which share of the balance the table is to bet.
class BetUnitPopup : public ChoicePopup {
public:
    bool init() override {
        addChoices("Choose your bet unit", {1000, 500, 200, 100, 50, 20, 10}, 0,
                   &BetUnitSprite::setBetUnit);
        return true;
    }

    /// The divisor of the balance.
    int chosenUnit() const { return chosenValue(); }
};

}  // namespace tavicard
