/*
 * Runs the running-count drill on screen. The deal button asks the manager for a round; when the
 * state turns to DeliverCards the cards are dealt, and the end of the deal moves the state to
 * WaitAnswer. The player then steps the count and confirms it, and the next round follows, after
 * an explanation if the answer was wrong. The game's state decides which buttons work.
 */
#include "trainers/RunningCountScene.h"

#include "platform/ADManager.h"
#include "state/AudioManager.h"
#include "state/Session.h"
#include "trainers/CountText.h"
#include "trainers/RunningCountResultPopup.h"

namespace tavicard {
namespace {

constexpr int kExplanationTag = 1008;

}  // namespace

RunningCountScene::RunningCountScene()
    : CountingScene(Training::Type::RunningCount, Session::getInstance().runningCountGameScheme) {
    manager_.game.scheme = Session::getInstance().runningCountGameScheme;
    manager_.game.state = State::Ready;
}

bool RunningCountScene::init() {
    addFelt();
    cards_ = addChild(make<CardSpread>(), {}, 1);
    setUpLabels();
    setUpButtons();
    // Comes last because it starts the updates that run the drill, and the state handlers use the
    // cards, labels and buttons made above.
    addDrill(manager_, "Strategy info");
    AudioManager::playMusicIfOn();
    return true;
}

void RunningCountScene::setUpLabels() {
    const Rect area = visibleArea();
    const Size line{area.size.width, 42};
    // On the line of the clock: any lower, and it would cover the first of three rows of cards.
    runningCountLabel_ =
        addLabel("RC:0", {kTextFont, 36, line, Align::Left}, {10, area.top() - 84}, 1);
    addSprite("count_background.png", {0, upperAnswerRow()});
    userCountLabel_ = addLabel("0", {kBoldFont, 36, line}, {0, upperAnswerRow()}, 1);
}

void RunningCountScene::setUpButtons() {
    const auto button = [this](const char* name, State state, PressHandler handler) {
        auto made = makeButton({.name = name, .faces = Faces::LitOrDisabled, .clicks = false},
                               std::move(handler));
        buttons_.emplace_back(made.get(), state);
        return made;
    };
    addRow(
        {button("deal_button", State::Ready, [this](Node*) { manager_.nextRound(); }),
         button("minus_button", State::WaitAnswer, [this](Node*) { setUserCount(userCount_ - 1); }),
         button("plus_button", State::WaitAnswer, [this](Node*) { setUserCount(userCount_ + 1); }),
         button("tick_button", State::WaitAnswer, [this](Node*) { checkAnswer(); })},
        10, {0, lowerAnswerRow()});
    // The constructor set Ready directly on the game, so the buttons are matched to it here.
    enableButtonsFor(State::Ready);
}

void RunningCountScene::enableButtonsFor(State state) {
    // No button belongs to DeliverCards, so all are disabled while cards are being dealt.
    for (const auto& [button, worksIn] : buttons_) button->setEnabled(worksIn == state);
}

void RunningCountScene::setUserCount(int count) {
    userCount_ = count;
    userCountLabel_->setString(signedCount(count));
}

void RunningCountScene::onStateChanged() {
    const State state = manager_.game.state;
    enableButtonsFor(state);
    if (state == State::DeliverCards) onDeliverCards();
    if (state == State::WaitAnswer) onWaitAnswer();
}

void RunningCountScene::onDeliverCards() {
    const RunningCountGame& game = manager_.game;
    runningCountLabel_->setString("RC:" + signedCount(game.previousCount));
    // The player starts from the old count and steps by what the round changed: from +3, a round
    // worth -2 takes two presses of minus.
    setUserCount(game.previousCount);
    updateHeadUpDisplay();
    cards_->deal(game.roundCards, manager_.getInnerGame(),
                 [this] { manager_.changeState(State::WaitAnswer); });
}

void RunningCountScene::onWaitAnswer() {
    clock().start();
    ADManager::getInstance().checkAndLoadVideoAds();
}

void RunningCountScene::checkAnswer() {
    clock().stop();
    // Disables the buttons before the answer is recorded, so that a second press cannot answer the
    // same round again.
    stopPlay();
    const bool right = manager_.game.recordAnswer(userCount_);
    announceAnswer(right);
    if (right)
        manager_.nextRound();
    else
        popExplanation();
}

void RunningCountScene::popExplanation() {
    // The text is built before nextRound runs, while the game still holds the counts and cards of
    // the round just answered.
    popups().tell(kExplanationTag, explainRound(manager_.game), [this] { manager_.nextRound(); });
}

void RunningCountScene::stopPlay() {
    // Also calls off the pending end of the deal, which would otherwise move the state to
    // WaitAnswer and enable the answer buttons again.
    cards_->resetCards();
    for (const auto& [button, worksIn] : buttons_) button->setEnabled(false);
}

std::shared_ptr<ReviewPopup> RunningCountScene::makeReview() {
    // Stored first, because the popup reads the session's game in its constructor.
    Session::getInstance().runningCountGame = manager_.game;
    return RunningCountResultPopup::create();
}

}  // namespace tavicard
