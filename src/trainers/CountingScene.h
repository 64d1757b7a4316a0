#pragma once

#include "modes/TrainerScreen.h"
#include "rules/DrillManager.h"

namespace tavicard {

/// The frame of both counting trainers. It runs a drill and follows its states; a trainer adds its
/// dealing and its question.
class CountingScene : public TrainerScreen {
protected:
    using TrainerScreen::TrainerScreen;

    /// The heights of the two rows in which the player answers.
    static float upperAnswerRow();
    static float lowerAnswerRow();

    /// The last step of a trainer's `init`. `infoKey` names the text behind the info button.
    void addDrill(DrillManager& manager, const char* infoKey);

    /// The drill has changed to any state but its last.
    virtual void onStateChanged() = 0;

private:
    void onEnter() final;
    void update(float seconds) final;
    Tally tally() const final;
    const std::vector<bool>& results() const final { return drill_->progress().results; }

    void popAskRestart();
    void restart();

    DrillManager* drill_ = nullptr;
};

}  // namespace tavicard
