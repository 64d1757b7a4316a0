#pragma once

#include "modes/DecisionClock.h"
#include "modes/ProgressBar.h"
#include "modes/ResultIcons.h"
#include "modes/ReviewPopup.h"
#include "modes/TrainerTraits.h"
#include "rules/DrillScheme.h"

namespace tavicard {

/// The base of the three trainers: the head-up display, the time limit, and the road from
/// `processGameOver` through review, grade, medal and bonus to the leaderboard.
///
/// A trainer asks its questions, starts and stops `clock`, and calls `announceAnswer`.
class TrainerScreen : public ModeScreen {
protected:
    struct Tally {
        int correct = 0;
        int answered = 0;
        int required = 0;
    };

    TrainerScreen(Training::Type type, DrillLevel level);

    virtual Tally tally() const = 0;
    /// Right or wrong, for every answer given on this screen.
    virtual const std::vector<bool>& results() const = 0;
    /// Leaves the run's record in the session, and makes the popup that lists it.
    virtual std::shared_ptr<ReviewPopup> makeReview() = 0;

    /// Adds the progress bar, the clock and the result icons too, and shows the tally.
    void addFrame(std::function<void()> onRestartButton = {}) override;
    void onSideMenuMoved() override { icons_->setHidden(isSideMenuOpen()); }

    /// It never starts on the custom level, nor after the run has ended.
    DecisionClock& clock() { return *clock_; }
    /// Shows the score, the progress and the last results as they are now.
    void updateHeadUpDisplay() { showTally(false); }
    /// The same for an answer that has just been recorded, with its sound and the score's bounce.
    void announceAnswer(bool right);

private:
    void showTally(bool bounces);
    void popTimeIsUp();
    void onRunEnded() final;
    void gradeRun();
    void popResults(TrainingResult result, GradeSystem::Grade grade, std::int64_t bonus);

    const TrainerTraits& traits_;
    DrillLevel level_;
    ProgressBar* progressBar_ = nullptr;
    DecisionClock* clock_ = nullptr;
    ResultIcons* icons_ = nullptr;
};

}  // namespace tavicard
