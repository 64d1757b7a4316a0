/*
 * Turns what a round machine reports into pictures, sounds and button states. The current time
 * goes to the machine with each step and each pressed action, and its cues come back through
 * onCue. There the table responds first and only then passes the cue to afterCue, so a screen's
 * handler finds the display and the buttons already up to date.
 */
#include "table/BlackjackTable.h"

#include "engine/core/Clock.h"
#include "platform/ADManager.h"
#include "state/AudioManager.h"

namespace tavicard {
namespace {

constexpr const char* kShuffleSound = "PlayingCards_Shuffle_02.mp3";
constexpr const char* kDealSound = "PlayingCards_DealFlip_01.mp3";
constexpr const char* kFlipSound = "PlayingCards_DealFlip_03.mp3";

void play(const char* sound) {
    AudioManager::getInstance().playEffect(sound);
}

}  // namespace

// The machine comes first in the member order because display_ is built on its round.
BlackjackTable::BlackjackTable(House& house, bool pointDisplay)
    : machine_(house, *this, engine::now()),
      display_(*this, round(), pointDisplay),
      buttons_(addChild(make<ActionButtons>([this](poker::Strategy action) { onAction(action); }),
                        {0, -271}, 1)) {
    buttons_->fitToScreen();
    onCue(Cue::Refresh);
}

void BlackjackTable::step() {
    machine_.update(engine::now());
}

// Sends TurnEnded itself, so that the hand indicator, the buttons and the screen's own handler all
// catch up with the halted machine.
void BlackjackTable::stop() {
    machine_.stop();
    onCue(Cue::TurnEnded);
}

void BlackjackTable::onAction(poker::Strategy action) {
    machine_.act(action, engine::now());
}

void BlackjackTable::onCue(Cue cue) {
    switch (cue) {
        case Cue::Refresh:
            display_.update();
            buttons_->enableFor(round());
            break;
        case Cue::TurnEnded:
            display_.updateHandIndicator();
            buttons_->enableFor(round());
            break;
        case Cue::RoundOpened: display_.hideBubbles(); break;
        case Cue::Shuffled: play(kShuffleSound); break;
        case Cue::BetPlaced:
            display_.prepareDeal();
            ADManager::getInstance().checkAndLoadVideoAds();
            break;
        case Cue::CardLaid: play(kDealSound); break;
        case Cue::BankerShown:
            play(kFlipSound);
            display_.showBankerPoints();
            break;
        case Cue::HandShown:
            play(kFlipSound);
            display_.showPlayerPoints();
            break;
        case Cue::Decided:
        case Cue::HandSplit:
        case Cue::RoundClosed:
        case Cue::GameOver: break;
    }
    // Outside the switch, so that cues without a response here, such as HandSplit, still reach the
    // screen.
    afterCue(cue);
}

}  // namespace tavicard
