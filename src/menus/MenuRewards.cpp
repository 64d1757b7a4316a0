/*
 * Runs the menu's chip gifts through popups whose answers come back to lambdas here. An offer
 * answered with yes starts the video; the platform's reward callback, bound by
 * addRewardedVideoHandlers, later draws a prize into the session's pendingRewardAmount and shows
 * it, and takeReward pays it out. The refill and the prize both end in storeChips, which saves the
 * session and then tells the owner. The two video callbacks belong to the shared PaymentManager,
 * and removeRewardedVideoHandlers clears them.
 */
#include "menus/MenuRewards.h"

#include <array>

#include "bridge/PaymentManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "menus/MenuPopupTags.h"
#include "platform/ADManager.h"
#include "platform/AskRewardGraphSprite.h"
#include "state/AudioManager.h"
#include "state/LanguageManager.h"
#include "state/Session.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

constexpr std::int64_t kRefilledBalance = 10'000;

struct Prize {
    std::int64_t chips;
    std::uint32_t percent;
};

// If the percents added up to less than 100, drawPrize could run past the last entry.
constexpr std::array<Prize, 3> kPrizes{{{1'000, 70}, {50'000, 20}, {1'000'000, 10}}};

// Both forms of the offer have one handler.
static_assert(AskRewardGraphSprite::kWatch == PopupSprite::kYes);

// Walks the table, taking each prize's share off the draw until the rest falls inside one. A draw
// of 75 passes the first share of 70 and leaves 5, which is below 20, so the prize is 50'000;
// draws of 90 to 99 reach the last entry.
std::int64_t drawPrize() {
    std::uint32_t draw = engine::random() % 100;
    auto prize = kPrizes.begin();
    for (; draw >= prize->percent; ++prize) draw -= prize->percent;
    return prize->chips;
}

std::string moneyText(std::int64_t chips) {
    return Utils::convertToLongDollar(chips, false, Session::getInstance().settings.language);
}

std::string prizeList() {
    std::string list;
    for (const Prize& prize : kPrizes) list += (list.empty() ? "" : ", ") + moneyText(prize.chips);
    return list;
}

void showAutoPromptBox(CheckboxPopup& offer) {
    offer.checkboxSelected = Session::getInstance().settings.should_ask_reward;
    offer.setCheckboxMessage(LanguageManager::getString("Auto prompt"));
    offer.setCheckboxVisible(true);
}

}  // namespace

bool MenuRewards::needsRefill() {
    return Session::getInstance().player.balance < kRefilledBalance;
}

void MenuRewards::popRefill() {
    popups_.tell(menuPopup::kRefill, LanguageManager::getString("Refill message"), [this] {
        // If the balance has risen past the limit while the notice was open, setting it would take
        // chips away.
        if (!needsRefill()) return;
        Session::getInstance().player.balance = kRefilledBalance;
        storeChips();
    });
}

bool MenuRewards::hasRewardedVideo() {
    return PaymentManager::getInstance().hasBanner(BannerType::MenuRewardedVideo) &&
           ADManager::getInstance().canShowCatRewardedVideo();
}

void MenuRewards::playVideo(BannerType kind) {
    PaymentManager::getInstance().showBanner(kind);
}

void MenuRewards::popAskRewardGraph(BannerType kind, bool withCheckbox) {
    auto* offer = popups_.open<AskRewardGraphSprite>(
        menuPopup::kAskRewardGraph, offerHandler(kind), AskRewardGraphSprite::Mode::Offer,
        LanguageManager::format("Random reward info", prizeList()));
    if (!offer) return;
    offer->setAmount(AskRewardGraphSprite::Amount::Random);
    if (withCheckbox) showAutoPromptBox(*offer);
}

void MenuRewards::popAskReward() {
    auto* offer = popups_.open<PopupSprite>(
        menuPopup::kAskReward, offerHandler(BannerType::MenuRewardedVideo),
        PopupSprite::Mode::YesNo, LanguageManager::getString("Reward info"));
    if (offer) showAutoPromptBox(*offer);
}

// The box is stored whichever button is pressed, so a user can refuse the video and still change
// the prompt setting.
PopupPresenter::Handler<CheckboxPopup> MenuRewards::offerHandler(BannerType kind) {
    return [this, kind](CheckboxPopup& offer, int button) {
        popups_.closeLayer(offer);
        if (button == PopupSprite::kYes) playVideo(kind);
        Session& session = Session::getInstance();
        session.settings.should_ask_reward = offer.checkboxSelected;
        session.save();
    };
}

void MenuRewards::popNoReward() {
    popups_.tell(menuPopup::kNoReward, LanguageManager::getString("No reward"));
}

void MenuRewards::popReward() {
    if (popups_.isOpen(menuPopup::kReward)) return;  // The prize on show is the one to pay.
    // Kept in the session as well as in the text, because takeReward reads the amount from there.
    const std::int64_t chips = Session::getInstance().pendingRewardAmount = drawPrize();
    popups_.tell(menuPopup::kReward,
                 LanguageManager::format("Random reward message", moneyText(chips)),
                 [this] { takeReward(); });
}

// The time is set when the prize is taken, not when the video ends, and goes into the same save as
// the chips.
void MenuRewards::takeReward() {
    Session& session = Session::getInstance();
    session.addChips(session.pendingRewardAmount);
    session.settings.rewarded_video_time = engine::now();
    storeChips();
}

void MenuRewards::storeChips() {
    Session::getInstance().save();
    onChipsAdded_();
}

void MenuRewards::addRewardedVideoHandlers() {
    PaymentManager& platform = PaymentManager::getInstance();
    menu_.bindSlot(platform.rewardReceivedCallback, [this] { popReward(); });
    menu_.bindSlot(platform.rewardedVideoFinishedCallback, onAdvertisementFinished);
}

void MenuRewards::removeRewardedVideoHandlers() {
    PaymentManager& platform = PaymentManager::getInstance();
    platform.rewardReceivedCallback = nullptr;
    platform.rewardedVideoFinishedCallback = nullptr;
}

void MenuRewards::onAdvertisementFinished() {
    AudioManager::playMusicIfOn();
    ADManager::getInstance().checkAndLoadVideoAds();
}

}  // namespace tavicard
