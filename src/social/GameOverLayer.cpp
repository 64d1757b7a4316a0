/*
 * Builds the game-over page from the session and reports presses to the owner by button tag.
 * Continue first goes through a confirmation, and more games goes straight to the platform. While
 * the page is up, payment results come to it, and it passes them on to BuyManager before it
 * redraws. The message, the diamond count and the state of the continue button are read from the
 * session only in updateLabels() and updateButtons(), so both must follow a change to it.
 */
#include "social/GameOverLayer.h"

#include <algorithm>

#include <fmt/core.h>

#include "bridge/PaymentManager.h"
#include "platform/BuyManager.h"
#include "state/LanguageManager.h"
#include "state/Session.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

constexpr int kConfirmationTag = 1001;
constexpr int kThanksTag = 1002;
constexpr std::size_t kLongestMessageBytes = 1023;

// Lit is enough for buttons that stay enabled. The continue button asks for LitOrDisabled because
// updateButtons() can switch it off.
std::shared_ptr<Button> makeChoice(std::string name, int tag, PressHandler handler,
                                   Faces faces = Faces::Lit) {
    return makeButton({.name = std::move(name),
                       .size = {275, 109},
                       .tag = tag,
                       .faces = faces,
                       .translated = true,
                       .clicks = false},
                      std::move(handler));
}

// A player who has already continued gets a text without the score. Otherwise the diamond count
// picks the text, and both of those are filled with the score.
std::string messageFor(const Session& session) {
    if (session.continueCount > 0) return LanguageManager::getString("New info");
    return LanguageManager::formatCut(kLongestMessageBytes,
                                      session.diamondCount > 0 ? "Use info" : "Buy info",
                                      Utils::convertToDollar(session.lastScore.score));
}

}  // namespace

bool GameOverLayer::init() {
    int& diamonds = Session::getInstance().diamondCount;
    // Writes through the reference into the session: 0 becomes 1, 5 stays 5. It has to come before
    // the two updates below, which read the count. Nothing is saved here.
    diamonds = std::max(diamonds, 1);

    loadSheets(PixelFormat::RGBA4444, {"spin", "popup", "game_over", "finish"});
    addTitle("game_over_title.png");
    addPanel();
    addChoices();
    messageLabel_ =
        addLabel("", {kTextFont, 32, {539, 388}, Align::Centre, VerticalAlign::Top}, {0, 75});
    addDiamonds();
    addButton(quietRoundButton("next_button", kNext), reporter(), kButtonRow);
    updateLabels();
    updateButtons();
    return true;
}

void GameOverLayer::addChoices() {
    const auto playOn = makeChoice(
        "continue_button", kContinue, [this](Node*) { confirmContinue(); }, Faces::LitOrDisabled);
    const auto showMore = [](Node*) { PaymentManager::getInstance().showMore(); };
    // Kept for updateButtons() and for the report after the confirmation. It is a bare pointer,
    // good only while the button is part of the page.
    continueButton_ = playOn.get();
    addRow({playOn, makeChoice("more_button", kMoreGames, showMore)}, 0, {2, -59});
    addRow({makeChoice("new_game_button", kNewGame, reporter()),
            makeChoice("leaderboard_button", kLeaderboard, reporter())},
           0, {2, -178});
    addRow({makeChoice("rate_us_button", kRateUs, reporter()),
            makeChoice("share_button", kShare, reporter())},
           0, {0, -297});
}

void GameOverLayer::addDiamonds() {
    using namespace actions;
    addScaledSprite("diamond.png", {79, 87}, {49, 326})
        ->runAction(repeatForever(
            sequence({easeBackOut(scaleTo(0.5, 1)), easeBackIn(scaleTo(0.5, 0.9F))})));
    // Aligned right, so that a longer number grows away from the diamond beside it.
    diamondLabel_ =
        addLabel("", {kSerifFont, 42, {200, 42}, Align::Right, VerticalAlign::Top}, {-110, 326});
}

void GameOverLayer::onEnter() {
    PaymentManager& platform = PaymentManager::getInstance();
    // Its first use takes the slot, so that must not come later.
    BuyManager::getInstance().setUp();
    platform.paymentResultCallback = std::bind_front(&GameOverLayer::onPaymentResult, this);
    bindSlot(platform.sharePostedCallback, [this](PostType) { onSharePosted(); });
}

// The payment callback set in onEnter() holds a bare `this`, so it must not stay in use once the
// page has gone.
void GameOverLayer::onExit() {
    BuyManager::getInstance().listenToStore();
}

void GameOverLayer::updateLabels() {
    const Session& session = Session::getInstance();
    messageLabel_->setString(messageFor(session));
    diamondLabel_->setString(fmt::format("{} x ", session.diamondCount));
}

void GameOverLayer::updateButtons() {
    const Session& session = Session::getInstance();
    // One continue a game, and only with a diamond: 0 continues and 1 diamond enable it, 1
    // continue and 5 diamonds do not.
    continueButton_->setEnabled(session.continueCount < 1 && session.diamondCount > 0);
}

// The press itself reports nothing. Only a yes sends the button's tag to the owner, and the
// diamond count is untouched until the owner acts.
void GameOverLayer::confirmContinue() {
    popups_.ask(kConfirmationTag, LanguageManager::getString("Do you confirm to use a diamond?"),
                [this] { report(continueButton_); });
}

// BuyManager goes first, so that the redraw shows whatever the payment has changed in the session.
void GameOverLayer::onPaymentResult(PaymentType type, int result) {
    // Chips that were paid for must not be lost because this page is up.
    BuyManager::getInstance().onPaymentResult(type, result);
    updateLabels();
    updateButtons();
}

void GameOverLayer::onSharePosted() {
    popups_.tell(kThanksTag, LanguageManager::getString("Thank you for sharing us."));
}

}  // namespace tavicard
