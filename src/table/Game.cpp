/*
 * Puts the table game on screen around a BlackjackTable that plays against a ChipHouse. init
 * builds the parts, resets the run and asks for a bet unit, and the answer to that question starts
 * the rounds. From then on each frame steps the table, whose cues and payouts come back through
 * onCue and onPayout and carry the house's figures to the labels. The chart button follows both
 * the player's turn and the side menu.
 */
#include "table/Game.h"

#include <fmt/core.h>

#include "engine/io/KeyValueStore.h"
#include "state/AudioManager.h"
#include "state/LanguageManager.h"
#include "state/Session.h"
#include "state/Utils.h"
#include "table/BetUnitPopup.h"

namespace tavicard {
namespace {

using namespace actions;

constexpr ModeScreen::Tags kTags{
    .quitQuestion = 101,
    .end = {.advertisement = 108, .congratulations = 109, .networkProblem = 110}};
constexpr int kCardCountInfoTag = 111;
constexpr int kBetUnitTag = 112;

constexpr float kLine = 42;
constexpr float kCountFromTop = 104;

// A null member leaves that part out, so a payout may have a sound without a bonus text, or
// neither.
struct Applause {
    const char* sound = nullptr;
    const char* bonus = nullptr;
};

// In the order of the payouts.
constexpr Applause kApplause[] = {{}, {"win1.mp3"}, {"win3.mp3", "x 2"}, {"win2.mp3", "x 1.5"}};

/// Beside the count, or under it on a tall screen, which is too narrow for both.
float bonusRow() {
    // The row lies 104 + 42 = 146 below the top on a tall screen, and 84 below it otherwise.
    const float fromTop = Utils::heightToWidthGreaterThan2() ? kCountFromTop + kLine : 2 * kLine;
    return visibleArea().top() - fromTop;
}

/// On a tall screen the shoe's counter shrinks into the room that five banker's cards leave it.
float shoeCounterWidth() {
    constexpr float kCardsAndMargin = 412;
    const float width = visibleArea().size.width;
    return Utils::heightToWidthGreaterThan2() ? width - kCardsAndMargin : width / 2;
}

}  // namespace

// The house keeps a reference to the session's balance, so closing a round changes the session
// directly and saving the session is enough to keep the result.
Game::Game() : ModeScreen(kTags), house_(Session::getInstance().player.balance) {}

bool Game::init() {
    AudioManager::playMusicIfOn();
    loadSheets(PixelFormat::RGBA4444, {"new_game_4444"});
    addFelt();
    table_ = addChild(make<BlackjackTable>(house_, true), {});
    // The table's constructor has already sent one Refresh by now. It could not reach this
    // handler, whose labels do not exist yet.
    table_->afterCue = [this](Cue cue) { onCue(cue); };
    table_->afterPayout = [this](Payout payout) { onPayout(payout); };
    addLabels();
    infoButton_ = addInfoButton([this] { help_.openChart(); });
    addInfoButton([this] { popCardCountInfo(); }, visibleArea().top() - kCountFromTop);
    addFrame();

    // Has to follow the labels, the info button and the table, because its refresh uses all of
    // them.
    beginRun();
    scheduleUpdate(kUpdatePriority);
    popBetUnit();
    return true;
}

void Game::addLabels() {
    const float width = visibleArea().size.width;
    const float top = visibleArea().top();
    const Size half{width / 2, kLine};
    const Size whole{width, kLine};
    betLabel_ = addLabel(
        "", {.font = kTextFont, .size = 36, .box = half, .align = Align::Left, .color = kGreen},
        {10 - width / 4, top - kLine}, 1);
    countLabel_ = addLabel("", {kTextFont, 36, whole, Align::Left}, {80, top - kCountFromTop}, 1);
    const Size shoe{shoeCounterWidth(), kLine};
    // The box ends 10 short of the right edge: at a width of 640 and a box of 228, its middle lies
    // at 196 and its end at 310.
    shoeLabel_ =
        addLabel("", {kTextFont, 36, shoe, Align::Right}, {(width - shoe.width) / 2 - 10, 211}, 1);
    bonusLabel_ = addLabel(
        "",
        {.font = kDisplayFont, .size = 42, .box = whole, .align = Align::Right, .color = kGreen},
        {}, 1);
    bonusLabel_->setOpacity(0);
}

void Game::beginRun() {
    Session::getInstance().continueCount = 0;
    Session::getInstance().save();
    engine::store().setInteger("gameScore", static_cast<int>(house_.balance()));
    // Also sets shownBalance_, against which onPayout compares the later balances.
    showBalance(false);
    onCue(Cue::Refresh);
}

void Game::popBetUnit() {
    popups().open<BetUnitPopup>(kBetUnitTag, [this](BetUnitPopup& popup, int) {
        // The unit is read while the popup is still open, and the table starts last, so that the
        // first bet already uses it.
        house_.setBetUnit(popup.chosenUnit());
        popups().closeLayer(popup);
        table_->start();
    });
}

void Game::popCardCountInfo() {
    popups().tell(kCardCountInfoTag, LanguageManager::getString("Card count info"));
}

void Game::onCue(Cue cue) {
    switch (cue) {
        case Cue::Refresh:
        case Cue::BetPlaced:
        case Cue::TurnEnded:
            updateLabels();
            updateInfoButton();
            break;
        // The next refresh fades it in again, for the new hand.
        case Cue::HandSplit: infoButton_->setVisible(false); break;
        // Chips that reached the wallet during the last round enter the house's balance only when
        // the next one opens, so they are shown here.
        case Cue::RoundOpened: showBalance(false); break;
        case Cue::RoundClosed: Session::getInstance().save(); break;
        case Cue::GameOver: processGameOver(); break;
        default: break;
    }
}

void Game::onPayout(Payout payout) {
    if (house_.balance() != shownBalance_) showBalance(true);
    // The payout's number is the index, so a new Payout value needs its entry in kApplause at the
    // same position.
    const auto [sound, bonus] = kApplause[static_cast<int>(payout)];
    if (sound) AudioManager::getInstance().playEffect(sound);
    if (bonus) showBonus(bonus);
}

void Game::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) popAskQuit();
}

void Game::updateLabels() {
    // A running count of 5 with 2.5 decks left reads "RC:+5 | DL:2.50 | TC:+2"; the sign is
    // written for zero and above as well.
    countLabel_->setString(fmt::format("RC:{:+} | DL:{:.2f} | TC:{:+}", house_.runningCount(),
                                       house_.getNoOfDecks(), house_.getTrueCount()));
    betLabel_->setString("BA:" + Utils::convertToShortDollar(house_.bet()));
    const Shoe& shoe = house_.shoe();
    shoeLabel_->setVisible(shoe.size() > 0);
    shoeLabel_->setString(fmt::format("{}/{}", shoe.remaining(), shoe.size()));
}

// The chart is on offer only while there is a decision to make, and the cursor never points at a
// button that is not there.
void Game::updateInfoButton() {
    const bool offered = table_->round().isPlayersTurn() && !isSideMenuOpen();
    // Refreshes that change nothing stop here; otherwise each would start the fade again. The
    // split hides the button beforehand to get past this check.
    if (offered == infoButton_->isVisible()) return;
    infoButton_->setVisible(offered);
    // Ends a fade still under way, whose last step would otherwise show the cursor after the
    // button has gone.
    infoButton_->stopAllActions();
    if (!offered) return help_.removeCursor();
    infoButton_->setOpacity(0);
    infoButton_->runAction(
        sequence({easeIn(fadeIn(1), 10), call([this] { help_.showCursorIfUnread(); })}));
}

void Game::showBalance(bool animate) {
    shownBalance_ = house_.balance();
    scoreLabel().setScore(shownBalance_, animate);
}

void Game::showBonus(std::string text) {
    bonusLabel_->setString(std::move(text));
    // Set anew each time, because the move is relative: the text slides from 90 to -10 and would
    // start 100 further left at the next bonus.
    bonusLabel_->setPosition({90, bonusRow()});
    bonusLabel_->setOpacity(255);
    bonusLabel_->runAction(sequence({easeBackOut(moveBy(0.5, {-100, 0})), delay(1), fadeOut(0.5)}));
}

void Game::onRunEnded() {
    Session::getInstance().lastScore.score = house_.balance();
    runEnd().publishBalance();
}

}  // namespace tavicard
