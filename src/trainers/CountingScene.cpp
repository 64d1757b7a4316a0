#include "trainers/CountingScene.h"

#include <algorithm>

#include "state/LanguageManager.h"

namespace tavicard {
namespace {

constexpr int kRestartQuestionTag = 1005;
constexpr int kInfoTag = 1009;

}  // namespace

// On a squat screen both rows move up, or the lower one would hang over the edge.
float CountingScene::upperAnswerRow() {
    return std::max(-311.F, lowerAnswerRow() + kRoundButton.height);
}

float CountingScene::lowerAnswerRow() {
    return std::max(-408.F, visibleArea().bottom() + kRoundButton.height / 2);
}

void CountingScene::addDrill(DrillManager& manager, const char* infoKey) {
    drill_ = &manager;
    addFrame([this] { popAskRestart(); });
    addInfoButton(
        [this, infoKey] { popups().tell(kInfoTag, LanguageManager::getString(infoKey)); });
    scheduleUpdate(kUpdatePriority);
}

void CountingScene::onEnter() {
    listen(DrillManager::ON_STATE_CHANGED, [this](const engine::Event&) {
        if (drill_->isFinished())
            processGameOver();
        else
            onStateChanged();
    });
}

void CountingScene::update(float /*seconds*/) {
    if (!hasEnded()) drill_->run();
}

TrainerScreen::Tally CountingScene::tally() const {
    const DrillProgress& progress = drill_->progress();
    return {progress.correctCount, progress.answeredCount, drill_->roundCount()};
}

void CountingScene::popAskRestart() {
    popups().ask(kRestartQuestionTag, LanguageManager::getString("Ask restart"),
                 [this] { restart(); });
}

void CountingScene::restart() {
    // Time may have run out while the question was open.
    if (hasEnded()) return;
    drill_->restart();
    drill_->nextRound();
}

}  // namespace tavicard
