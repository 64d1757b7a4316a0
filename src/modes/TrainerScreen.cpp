/*
 * Runs what the trainers share: the display, the time limit and the way from the end of play to
 * publishing. `processGameOver` leads to `onRunEnded`, which opens the review; closing that calls
 * `gradeRun`, and `popResults` follows for a finished run. An ungraded or unfinished run skips the
 * results page and goes to the advertisement.
 */
#include "modes/TrainerScreen.h"

#include "modes/ResultsLayer.h"
#include "state/AudioManager.h"
#include "state/LanguageManager.h"
#include "state/PlayerManager.h"
#include "state/Session.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

using Close = PopupPresenter::Close;
using Grade = GradeSystem::Grade;

ResultsLayer::Medal medalOf(int levelNumber) {
    // Level number 3 gives 2, which is `Hard`. Numbers outside 2 to 5, such as 0 or 6, all give
    // `Easy`.
    const bool aboveEasy = levelNumber >= 2 && levelNumber <= 5;
    return static_cast<ResultsLayer::Medal>(aboveEasy ? levelNumber - 1 : 0);
}

std::string describeBonus(std::int64_t bonus) {
    // Without a bonus the text is empty, so the page begins with the result itself and no blank
    // line.
    if (bonus <= 0) return {};
    return LanguageManager::format("You earned message", Utils::convertToDollar(bonus)) + "\n\n";
}

}  // namespace

TrainerScreen::TrainerScreen(Training::Type type, DrillLevel level)
    : ModeScreen(TrainerTraits::of(type).tags.mode),
      traits_(TrainerTraits::of(type)),
      level_(std::move(level)) {}

void TrainerScreen::addFrame(std::function<void()> onRestartButton) {
    const Rect area = visibleArea();
    progressBar_ = addChild(make<ProgressBar>(), {area.left(), area.top()}, 1);
    ModeScreen::addFrame(std::move(onRestartButton));
    clock_ = addChild(make<DecisionClock>(level_.levelNumber != 0), {area.right(), area.top()}, 1);
    clock_->onTimeUp = [this] { popTimeIsUp(); };
    icons_ = addChild(make<ResultIcons>(), {0, kControlRow}, 1);
    updateHeadUpDisplay();
}

void TrainerScreen::announceAnswer(bool right) {
    AudioManager::getInstance().playEffect(right ? "win1.mp3" : "Wrong.mp3");
    showTally(true);
}

// Needs `addFrame` to have run, since the label, the bar and the icons are made there.
void TrainerScreen::showTally(bool bounces) {
    const Tally now = tally();
    scoreLabel().setScore(now.correct, now.answered, bounces);
    progressBar_->setProgress(now.answered, now.required);
    icons_->show(results());
}

void TrainerScreen::popTimeIsUp() {
    popups().tell(
        traits_.tags.timeIsUp, LanguageManager::getString("Time is up"),
        [this] { processGameOver(); }, Close::AtOnce);
}

void TrainerScreen::onRunEnded() {
    // Halted before the review opens, because `popResults` later publishes this clock's elapsed
    // time.
    clock_->halt();
    popups().present(traits_.tags.review, makeReview(), [this](Popup& review, int) {
        popups().closeLayer(review, traits_.reviewClose);
        gradeRun();
    });
}

void TrainerScreen::gradeRun() {
    // A run with a negative training level leaves before anything is graded, credited or saved.
    if (level_.trainingLevel < 0) return runEnd().popAdvertisement();

    const auto [correct, answered, required] = tally();
    const Grade grade = GradeSystem::getGrade(correct, answered, required);
    const std::int64_t bonus = level_.gradeSystem.getBonus(grade);
    PlayerManager::getInstance().updateAchievementIfNeeded(traits_.type, level_.trainingLevel,
                                                           grade);
    // The bonus is added before the save so that the save includes it, and both come before the
    // results page, which only tells of it.
    Session::getInstance().addChips(bonus);
    Session::getInstance().save();

    if (grade == Grade::Unfinished)
        runEnd().popAdvertisement();
    else
        popResults({correct, answered}, grade, bonus);
}

void TrainerScreen::popResults(TrainingResult result, Grade grade, std::int64_t bonus) {
    const auto page = ResultsLayer::create();
    page->setResult(result.correct, result.total);
    // Replaces the default text that the page wrote for itself, putting the bonus, if there is
    // one, above the trainer's description.
    page->setMessage(describeBonus(bonus) + traits_.describeResult(result));
    page->setUpMedal(medalOf(level_.levelNumber), grade);
    popups().present(traits_.tags.results, page, [this, grade](Popup& shown, int) {
        popups().closeLayer(shown, Close::AtOnce);
        // The board is chosen by `trainingLevel`, while the stamp above goes by `levelNumber`.
        runEnd().publishGrade(traits_.gameId, level_.trainingLevel, static_cast<int>(grade),
                              clock_->elapsedTime());
    });
}

}  // namespace tavicard
