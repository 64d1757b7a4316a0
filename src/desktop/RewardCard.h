#pragma once

#include "desktop/Dialog.h"
#include "desktop/HouseCard.h"

namespace tavicard {

/// Stands in for a rewarded video: accepts by itself after three seconds, unless it is declined.
class RewardCard : public Dialog {
public:
    explicit RewardCard(Answer answer);

protected:
    void onKeyReleased(KeyCode key) override;

private:
    void countDown(int secondsLeft);

    HouseCard* card_;
};

}  // namespace tavicard
