/*
 * Builds the main menu and sends its buttons to modes, popups and platform calls. init creates the
 * parts, and greet then picks what to pop up first. Bottom buttons share onBottomButton, which
 * hands most of the work to rewards_ and prompts_. The menu and the shop take turns with the
 * rewarded video handlers: popBuyChips gives them up, and closing a popup or entering the scene
 * takes them back. updateScreen brings user, buttons and cat in line with the current state.
 */
#include "menus/MainScene.h"

#include <array>

#include "bridge/PaymentManager.h"
#include "menus/CatSprite.h"
#include "menus/MenuPopupTags.h"
#include "menus/SettingsLayer.h"
#include "social/BuyChipsPopup.h"
#include "social/CouponPrompt.h"
#include "social/ProfileSprite.h"
#include "social/WorldLeaderboardPopup.h"
#include "state/AudioManager.h"
#include "state/LanguageManager.h"
#include "state/Session.h"
#include "state/Utils.h"
#include "table/BasicStrategyLevelScene.h"
#include "table/Game.h"
#include "trainers/RunningCountLevelScene.h"
#include "trainers/TrueCountLevelScene.h"

namespace tavicard {
namespace {

struct Mode {
    const char* button;
    std::shared_ptr<Scene> (*createScene)();
};

constexpr std::array<Mode, 4> kModes{{
    {"basic_strategy_training_button", BasicStrategyLevelScene::createScene},
    {"running_count_training_button", RunningCountLevelScene::createScene},
    {"true_count_training_button", TrueCountLevelScene::createScene},
    {"enter_game_button", Game::createScene},
}};

}  // namespace

// prompts_ keeps a reference to rewards_, so rewards_ has to stay declared first. The balance
// callback needs playerTop_, which is null until init has run.
MainScene::MainScene(StartTag startTag)
    : startTag_(startTag),
      rewards_(*this, popups(), [this] { showNewBalance(); }),
      prompts_(*this, popups(), rewards_),
      spinner_(*this, {"purple_spin", {0, 26}, menuPopup::kSpinnerDepth}) {}

bool MainScene::init() {
    loadSheets(PixelFormat::RGB565, {"main"});
    loadSheets(PixelFormat::RGBA4444, {"main_transparent", "purple_spinner", "spin"});
    addBackground("main_background.png");
    setUpPlayerTop();
    setUpBottomMenu();
    // On 4:3 screens cat_ stays null, and updateMenu allows for that.
    if (!Utils::is4To3()) setUpCat();
    setUpModeButtons();
    setUpCoupons();
    // Comes after the buttons and the cat are set up, because it uses videoButton_ unchecked.
    updateMenu();

    popups().onClosed = [this] {
        rewards_.addRewardedVideoHandlers();  // The shop takes them while it is open.
        updateScreen();
    };
    // Comes last because it may open a popup at once, and by now the menu and the onClosed handler
    // are ready for it.
    prompts_.greet(startTag_ == StartTag::RewardedVideo);
    return true;
}

void MainScene::onEnter() {
    PaymentManager& platform = PaymentManager::getInstance();
    rewards_.addRewardedVideoHandlers();
    // A video that arrives while the menu is open brings out the dot on the video button and the
    // cat.
    bindSlot(platform.rewardedVideoReceivedCallback, [this] { updateScreen(); });
    bindSlot(platform.interstitialFinishedCallback, MenuRewards::onAdvertisementFinished);
}

void MainScene::setUpPlayerTop() {
    playerTop_ = PlayerTopSprite::addTo(*this, [this](Node*) {
        AudioManager::playClick();
        popBuyChips();
    });
}

void MainScene::setUpBottomMenu() {
    constexpr float kGap = 10;
    addRow({makeBottomButton("profile_button", BottomItem::Profile),
            makeBottomButton("settings_button", BottomItem::Settings),
            makeBottomButton("leaderboard_button", BottomItem::Leaderboard),
            makeBottomButton("buy_button", BottomItem::Shop)},
           kGap, {0, visibleArea().bottom() + 165});

    // The row takes the button; the plain pointer stays behind so that updateMenu can change its
    // pictures.
    const auto video = makeBottomButton("video_button", BottomItem::Video);
    videoButton_ = video.get();
    MenuItems lower{video, makeBottomButton("share_link_button", BottomItem::Share),
                    makeBottomButton("link_button", BottomItem::Link)};
    // The privacy button appears only for users in the European Economic Area, so the lower row
    // has three or four buttons.
    if (PaymentManager::getInstance().isInEuropeanEconomicArea())
        lower.push_back(makeBottomButton("privacy_button", BottomItem::Privacy));
    addRow(lower, kGap, {0, visibleArea().bottom() + 80});
}

// The item is captured by value, so each button carries its own choice into the shared handler.
std::shared_ptr<Button> MainScene::makeBottomButton(const char* name, BottomItem item) {
    return makeButton({.name = name, .faces = Faces::Plain},
                      [this, item](Node*) { onBottomButton(item); });
}

void MainScene::setUpCat() {
    cat_ = CatSprite::addTo(*this, 331, [this] {
        // The cat's visibility dates from the last updateMenu, and the video may have gone since.
        // The touch then passes without a click sound.
        if (!MenuRewards::hasRewardedVideo()) return;
        AudioManager::playClick();
        rewards_.popAskRewardGraph();
    });
}

void MainScene::setUpPotatoButton() {
    // This cat is not kept in cat_, so updateMenu does not hide it when no video is on offer.
    CatSprite::addTo(*this, 212, [this] { prompts_.popAskAdvertisement(); });
}

void MainScene::setUpModeButtons() {
    MenuItems column;
    for (const Mode& mode : kModes) {
        // The callback holds a reference to the mode, which is sound because kModes lasts as long
        // as the program.
        const auto button = makeButton({.name = mode.button, .translated = true},
                                       [&mode](Node*) { goTo(mode.createScene()); });
        modeButtons_.push_back(button.get());
        column.push_back(button);
    }
    addColumn(column, 8, {0, 26}, 1);
}

void MainScene::setUpCoupons() {
    couponPrompt_ = CouponPrompt::addTo(*this, spinner_, [this](CouponPrompt::Outcome outcome) {
        // Other outcomes leave the balance alone, so there is nothing new to show.
        if (outcome == CouponPrompt::Outcome::Credited) showNewBalance();
    });
}

void MainScene::updateScreen() {
    updatePlayerTop();
    updateMenu();
}

void MainScene::updateMenu() {
    for (Button* button : modeButtons_) button->refresh();
    // Asked once, so that the dot and the cat agree with each other.
    const bool onOffer = MenuRewards::hasRewardedVideo();
    videoButton_->setPictures(onOffer ? "video_dot_button" : "video_button");
    if (cat_) cat_->setVisible(onOffer);
}

void MainScene::showNewBalance() {
    playerTop_->setBalance(Session::getInstance().player.balance, true);
}

void MainScene::onKeyReleased(KeyCode key) {
    // The click sounds for every key, though only Back does something.
    AudioManager::playClick();
    if (key == KeyCode::Back) prompts_.popAskQuit();
}

void MainScene::onBottomButton(BottomItem item) {
    const PaymentManager& platform = PaymentManager::getInstance();
    // Names every BottomItem and has no default, so a compiler can warn when a new item is left
    // out.
    switch (item) {
        case BottomItem::Profile: return popProfile();
        case BottomItem::Settings: return popSettings();
        case BottomItem::Leaderboard: return popWorldLeaderboard(0);
        case BottomItem::Shop: return popBuyChips();
        case BottomItem::Video:
            return MenuRewards::hasRewardedVideo() ? rewards_.popAskRewardGraph()
                                                   : rewards_.popNoReward();
        case BottomItem::Share:
            return platform.share(
                LanguageManager::getString("Tavicard"),
                LanguageManager::getString("Just to share an interesting game that I found!"));
        case BottomItem::Link: return prompts_.popAskOpenLink();
        case BottomItem::Privacy: return platform.showPrivacyForm();
        case BottomItem::Gift: return prompts_.popAskMoreApps();
        case BottomItem::Feedback: return prompts_.popAskFeedback();
        case BottomItem::RateUs: return prompts_.popAskRateUs();
        case BottomItem::Coupon:
            return couponPrompt_->ask(LanguageManager::getString("Coupon code"));
        case BottomItem::Upgrade: return prompts_.popAskUpgrade();
    }
}

void MainScene::popProfile() {
    ProfileSprite::open(popups(), menuPopup::kProfile);
}

void MainScene::popSettings() {
    popups().open<SettingsLayer>(menuPopup::kSettings, popups().closer());
}

void MainScene::popWorldLeaderboard(int tableSchemeId) {
    WorldLeaderboardPopup::open(popups(), menuPopup::kWorldLeaderboard, TABLE_GAME_ID,
                                tableSchemeId);
}

void MainScene::popBuyChips() {
    // A second call must stop here, or the next line would remove the handlers that the open shop
    // has taken.
    if (popups().isOpen(menuPopup::kBuyChips)) return;
    // Done before the shop opens, so that it removes the menu's handlers and not the shop's.
    // onClosed puts the menu's back.
    MenuRewards::removeRewardedVideoHandlers();
    BuyChipsPopup::open(popups(), menuPopup::kBuyChips, *playerTop_);
}

}  // namespace tavicard
