/*
 * Builds a player's seat from sprites and labels, and writes money amounts to it as formatted
 * text. init creates the children that the setters use, so it has to run before them. It leaves
 * the bet, the winnings and the border hidden until a setter or a show call brings them out.
 */
#include "table/PlayerSprite.h"

#include "state/Utils.h"
#include "widgets/NodeUtils.h"

namespace tavicard {
namespace {

using namespace actions;

constexpr Vec2 kAvatarPlace{0, -16};
constexpr const char* kBetFont = "fonts/bet.fnt";

}  // namespace

bool PlayerSprite::init() {
    loadSheets(PixelFormat::RGBA4444, {"new_game_4444"});
    addSprite("player_info.png", {});
    avatar_ = addChild(make<RemoteAvatar>(103.F, RemoteAvatar::Stored::FetchedAgain), kAvatarPlace);
    bankerMarker_ = addSprite(translated("banker.png"), {-79, 58});
    nameLabel_ = addLabel(
        "Guest",
        {kTextFont, 24, {111, 24}, Align::Centre, VerticalAlign::Top, engine::kWhite, false},
        {0, 55});
    balanceLabel_ = addMoneyLabel("fonts/balance.fnt", -93);
    betLabel_ = addMoneyLabel(kBetFont, -125);
    amountWonLabel_ = addMoneyLabel(kBetFont, -125);
    addSelectButton();
    border_ = addSprite("player_info_border.png", {});

    setAvatarIndex(0);
    // The banker's marker and the select button are not hidden here; an owner that does not want
    // them calls setIsBanker(false) and hideButton.
    hideBet();
    hideAmountWon();
    setBorderVisible(false);
    return true;
}

// The amount is a filler that stays until a setter replaces it.
Label* PlayerSprite::addMoneyLabel(const char* font, float y) {
    return addLabel("$2,000,000", {.font = font, .box = {640, 36}, .shadow = false}, {0, y});
}

void PlayerSprite::addSelectButton() {
    // callback_ is read at the press, so the handler may be set after init.
    selectButton_ = addButton(
        {.name = "select_button", .clicks = false}, [this](Node* item) { callback_(item); },
        kAvatarPlace, 1);
    selectButton_->runAction(repeatForever(sequence({scaleTo(0.5, 1.2F), scaleTo(0.5, 1)})));
}

void PlayerSprite::setBalance(std::int64_t balance, bool shortForm, bool animated) {
    // Stored before the bounce, which reads it only when it writes: with 500 and then 700 in quick
    // succession, both bounces write 700.
    balanceText_ =
        shortForm ? Utils::convertToShortDollar(balance) : Utils::convertToDollar(balance, true);
    if (animated)
        balanceLabel_->runAction(bounce([this] { applyMoneyText(); }));
    else
        applyMoneyText();
}

void PlayerSprite::setBet(std::int64_t bet) {
    betLabel_->setString(Utils::convertToShortDollar(bet));
    showBet();
    hideAmountWon();
}

void PlayerSprite::setAmountWon(std::int64_t amount, bool animated) {
    amountWonLabel_->setString(Utils::convertToSignedShortDollar(amount));
    hideBet();
    showAmountWon();
    if (!animated) return;
    // Starts from nothing, so that the label grows into place and briefly overshoots its full
    // size.
    amountWonLabel_->setScale(0);
    amountWonLabel_->runAction(easeBackOut(scaleTo(0.5, 1)));
}

}  // namespace tavicard
