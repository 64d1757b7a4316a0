/*
 * Shows one pack of the shop as a picture and a button. `init` builds the parts empty, and
 * `setTier` fills them, as often as the row is used again. The button carries the tier as its tag,
 * which is how the press handler learns what was chosen. Only the free tier is updated
 * continually, to keep its countdown running.
 */
#include "social/BuyChipsSprite.h"

#include <array>

#include "social/FreeChips.h"
#include "state/Utils.h"

namespace tavicard {

namespace {

struct Pack {
    PaymentType product;
    const char* picture;
    // True when the picture has text in it and its name must go through `translated`.
    bool hasWords = false;
};

// By tier.
constexpr std::array<Pack, BuyChipsSprite::kTierCount> kPacks{{
    {PaymentType::WelcomePack, "tier_1_welcome.png"},
    {PaymentType::FreeChips, "tier_0_chips.png"},
    {PaymentType::Chips1M, "tier_1_chips.png"},
    {PaymentType::Chips5M, "tier_3_chips.png"},
    {PaymentType::Chips50M, "tier_10_chips.png"},
    {PaymentType::Chips200M, "tier_20_chips.png", true},
    {PaymentType::Chips800M, "tier_50_chips.png", true},
    {PaymentType::Chips2500M, "tier_100_chips.png", true},
}};

constexpr const char* kBlankButton = "buy_tier_empty_button";
constexpr const char* kVideoButton = "buy_tier_0_button";
constexpr int kUpdatePriority = -2;

const Pack& packOf(BuyChipsSprite::Tier tier) {
    // The tier's number is the position in `kPacks`, so the table must keep the order of the enum:
    // `Free` is 1 and finds "tier_0_chips.png". `at` throws for a number beyond the table.
    return kPacks.at(static_cast<std::size_t>(tier));
}

}  // namespace

PaymentType BuyChipsSprite::productOf(Tier tier) {
    return packOf(tier).product;
}

bool BuyChipsSprite::init() {
    constexpr Vec2 kButtonPlace{176, 0};
    picture_ = addChild(make<Sprite>(), {-96, 2});
    addDivider();
    // `callback_` is looked up at the press, so the handler may be set after `init`, as the shop
    // does.
    button_ = addButton(
        {kBlankButton}, [this](Node* item) { callback_(item); }, kButtonPlace);
    // The store words the price, so it may be long.
    const Size room{button_->contentSize().width - 16, button_->contentSize().height};
    buttonLabel_ =
        addLabel("", {.font = "fonts/in_app.fnt", .box = room, .shadow = false}, kButtonPlace);
    return true;
}

// `price` is not used for the free tier, whose label belongs to the countdown.
void BuyChipsSprite::setTier(Tier tier, std::string price) {
    const Pack& pack = packOf(tier);
    picture_->setSpriteFrame(pack.hasWords ? translated(pack.picture) : pack.picture);
    button_->setTag(static_cast<int>(tier));
    if (tier == Tier::Free) {
        scheduleUpdate(kUpdatePriority);
        // Called at once as well, or a reused row would show its former price until the next
        // update.
        showCountdown();
    } else {
        // A row that showed the free tier before would otherwise go on writing the countdown over
        // the price.
        unscheduleUpdate();
        button_->setPictures(kBlankButton);
        buttonLabel_->setString(std::move(price));
    }
}

void BuyChipsSprite::showCountdown() {
    const auto wait = free_chips::secondsToWait();
    // While there is time to wait, the blank button carries the countdown. Once there is none, the
    // video button appears with an empty label, without any press or reload.
    button_->setPictures(wait ? kBlankButton : kVideoButton);
    buttonLabel_->setString(wait ? Utils::timeStringFromSeconds(*wait) : "");
}

}  // namespace tavicard
