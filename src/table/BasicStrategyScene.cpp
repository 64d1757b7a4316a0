/*
 * Plays a basic-strategy run and prepares its review. update steps the table, whose cues call back
 * into the scene: a decision stops the clock and announces the answer, and the end of the game
 * closes the run. The house supplies the counts and the record for the tally and the review.
 */
#include "table/BasicStrategyScene.h"

#include "state/AudioManager.h"
#include "state/Session.h"
#include "table/BasicStrategyResultPopup.h"

namespace tavicard {

std::shared_ptr<Scene> BasicStrategyScene::createScene() {
    // Hands over the session's run, so the level has to be set up beforehand.
    return Scene::with<BasicStrategyScene>(Session::getInstance().trainingMode);
}

BasicStrategyScene::BasicStrategyScene(const TrainingMode& run)
    : TrainerScreen(Training::Type::BasicStrategy, {.gradeSystem = run.bonuses,
                                                    .levelNumber = static_cast<int>(run.level),
                                                    .trainingLevel = run.levelIndex}),
      house_(run.mode, run.handCount),
      pointDisplay_(run.pointDisplay) {}

bool BasicStrategyScene::init() {
    AudioManager::playMusicIfOn();
    addFelt();
    table_ = addChild(make<BlackjackTable>(house_, pointDisplay_), {});
    // Set before start(), so that no cue is missed.
    table_->afterCue = [this](Cue cue) {
        // The verdict is heard before the card that the action deals.
        if (cue == Cue::Decided) onDecision();
        if (cue == Cue::GameOver) processGameOver();
    };
    addInfoButton([this] { help_.openChart(); });
    help_.showCursorIfUnread();
    addFrame();

    Session::getInstance().continueCount = 0;
    Session::getInstance().save();
    table_->start();
    scheduleUpdate(kUpdatePriority);
    return true;
}

void BasicStrategyScene::update(float /*seconds*/) {
    // Checked on every update, so start() is called repeatedly while the table waits for an
    // action.
    if (table_->round().state == RoundState::WaitAction) clock().start();
    table_->step();
}

void BasicStrategyScene::onDecision() {
    clock().stop();
    // back() needs a recorded answer, so the result must be in the list before the Decided cue
    // arrives.
    announceAnswer(results().back());
}

void BasicStrategyScene::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) popAskQuit();
}

TrainerScreen::Tally BasicStrategyScene::tally() const {
    return {house_.correctCount(), house_.decisionCount(), house_.targetDecisions()};
}

std::shared_ptr<ReviewPopup> BasicStrategyScene::makeReview() {
    Session& session = Session::getInstance();
    // Both results go into the session before the popup is created, because its init reads the
    // record from there.
    session.trainingResult = {house_.correctCount(), house_.decisionCount()};
    session.basicStrategyResult = house_.record();
    return BasicStrategyResultPopup::create();
}

}  // namespace tavicard
