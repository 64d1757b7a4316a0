#pragma once

#include <string>

#include "bridge/PlatformTypes.h"
#include "engine/core/Slot.h"
#include "widgets/Widget.h"

namespace tavicard {

/// A row of the shop: a pack of chips, and a button with its price or the free chips' countdown.
class BuyChipsSprite : public Widget {
public:
    enum class Tier { Welcome, Free, Chips1M, Chips5M, Chips50M, Chips200M, Chips800M, Chips2500M };
    static constexpr int kTierCount = 8;

    static PaymentType productOf(Tier tier);

    bool init() override;
    /// The handler gets the button, whose tag is the tier.
    void setCallbackFunc(PressHandler handler) { callback_ = std::move(handler); }
    void setTier(Tier tier, std::string price);

private:
    void update(float /*seconds*/) override { showCountdown(); }
    void showCountdown();

    Sprite* picture_ = nullptr;
    Button* button_ = nullptr;
    Label* buttonLabel_ = nullptr;
    engine::Slot<void(Node*)> callback_;
};

}  // namespace tavicard
