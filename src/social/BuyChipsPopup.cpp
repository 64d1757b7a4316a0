/*
 * Runs the chip shop: a list of packs, a coupon prompt, and a rewarded video for the free chips. A
 * pack goes to `BuyManager` and comes back as an event; a video comes back through the reward
 * callback, which opens a popup whose button pays out. Each way out sets `chipsChanged` where it
 * applies and then goes through the back button, so the owner has one handler for all of them.
 */
#include "social/BuyChipsPopup.h"

#include "bridge/PaymentManager.h"
#include "platform/BuyManager.h"
#include "platform/ResultEvent.h"
#include "social/FreeChips.h"
#include "state/AudioManager.h"
#include "state/LanguageManager.h"
#include "state/Session.h"
#include "state/Utils.h"

namespace tavicard {

namespace {

using Tier = BuyChipsSprite::Tier;

// Tags of the popups that open over the shop. `leave` looks for the reward by its tag, so the
// three must differ.
constexpr int kRewardTag = 0;
constexpr int kNoVideoTag = 1;
constexpr int kTooSoonTag = 2;
constexpr std::size_t kLongestMessage = 254;

}  // namespace

BuyChipsPopup* BuyChipsPopup::open(PopupPresenter& popups, int tag, PlayerTopSprite& header) {
    // Runs when the shop's back button is reported. Both references are kept until then, so the
    // presenter and the header must outlive the shop.
    return popups.open<BuyChipsPopup>(tag, [&popups, &header](BuyChipsPopup& shop, int) {
        if (shop.chipsChanged) header.setBalance(Session::getInstance().player.balance, true);
        popups.closeLayer(shop);
    });
}

bool BuyChipsPopup::init() {
    loadSheets(PixelFormat::RGBA4444, {"popup", "buy_chips", "spin"});
    addTitle("buy_chips_title.png");
    addPanel();
    backButton_ = addBackButton();
    CouponPrompt::addToCorner(*this, spinner_, [this](auto outcome) { onCouponAnswer(outcome); });
    addPacks();
    return true;
}

void BuyChipsPopup::addPacks() {
    const bool paidOnly = Session::getInstance().settings.freeChipsRowHidden;
    // The list starts at tier 1, `Free`, and has 8 - 1 = 7 rows, or at tier 2 with 6 rows when the
    // free row is hidden. `Welcome`, tier 0, is not listed in either case.
    const auto first = static_cast<std::size_t>(paidOnly ? Tier::Chips1M : Tier::Free);
    const auto makeRow = [this] {
        auto row = make<BuyChipsSprite>();
        // The tier is read from the button's tag at the press, not captured, because the list may
        // give a used row another tier.
        row->setCallbackFunc(
            [this](Node* item) { onBuyChipsButton(static_cast<Tier>(item->tag())); });
        return row;
    };
    const auto fillRow = [first](Node& row, std::size_t index) {
        const auto tier = static_cast<Tier>(first + index);
        static_cast<BuyChipsSprite&>(row).setTier(
            tier, PaymentManager::getInstance().priceOf(BuyChipsSprite::productOf(tier)));
    };
    addList(712, {[first] { return BuyChipsSprite::kTierCount - first; }, makeRow, fillRow});
}

void BuyChipsPopup::onEnter() {
    PaymentManager& platform = PaymentManager::getInstance();
    bindSlot(platform.rewardReceivedCallback, [this] { popReward(); });
    bindSlot(platform.rewardedVideoFinishedCallback, AudioManager::playMusicIfOn);
    listen(BuyManager::ON_PAYMENT_DONE,
           [this](const engine::Event& event) { onPaymentDone(succeeded(event)); });
}

void BuyChipsPopup::onBuyChipsButton(Tier tier) {
    if (tier == Tier::Free) return playVideo();
    spinner_.show();  // First, because a store may answer at once.
    BuyManager::getInstance().buy(BuyChipsSprite::productOf(tier));
}

void BuyChipsPopup::onPaymentDone(bool paid) {
    spinner_.hide();
    chipsChanged = paid;
    // A failed payment leaves the shop open for another try.
    if (paid) leave();
}

void BuyChipsPopup::onCouponAnswer(CouponPrompt::Outcome outcome) {
    // A coupon that was accepted for no chips counts as a change too. The shop closes after any
    // answer, even a refusal.
    if (outcome != CouponPrompt::Outcome::Refused) chipsChanged = true;
    leave();
}

// A reward that is still on show must not vanish with the shop.
void BuyChipsPopup::leave() {
    // An open reward is taken as if its button had been pressed, and that path reports the back
    // button itself, so only one of the branches may run. `isClosing` asks about the shop, not the
    // reward.
    if (Popup* reward = popups_.find(kRewardTag); reward && !isClosing())
        onRewardButton(*reward);
    else
        backButton_->activate();
}

void BuyChipsPopup::playVideo() {
    const PaymentManager& platform = PaymentManager::getInstance();
    // The waiting time is checked before the video, so that nobody watches one while the free
    // chips are not yet due. An empty optional means that they are.
    if (const auto wait = free_chips::secondsToWait()) {
        popups_.tell(kTooSoonTag, LanguageManager::formatCut(kLongestMessage, "No buy chips reward",
                                                             Utils::timeStringFromSeconds(*wait)));
    } else if (platform.hasBanner(BannerType::ShopRewardedVideo)) {
        platform.showBanner(BannerType::ShopRewardedVideo);
    } else {
        popups_.tell(kNoVideoTag, LanguageManager::getString("No reward"));
    }
}

// Opening the popup pays nothing yet. The chips are taken in `onRewardButton`, reached from the
// popup's button or from `leave`.
void BuyChipsPopup::popReward() {
    popups_.open<PopupSprite>(
        kRewardTag, [this](Popup& reward, int) { onRewardButton(reward); },
        PopupSprite::Mode::OneButton, LanguageManager::getString("Buy chips reward message"));
}

void BuyChipsPopup::onRewardButton(Popup& reward) {
    reward.beginClosing();  // It leaves with the shop, and must not pay again meanwhile.
    free_chips::take();
    // Set before the report, because the handler from `open` reads it to decide whether the header
    // needs the new balance.
    chipsChanged = true;
    report(backButton_);
}

}  // namespace tavicard
