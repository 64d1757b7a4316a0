#pragma once

#include "modes/TrainerScreen.h"
#include "table/BlackjackTable.h"
#include "table/StrategyHelp.h"
#include "table/TrainingHouse.h"

namespace tavicard {

/// The basic-strategy trainer: rounds without a stake, in which every decision is held against the
/// chart. A wrong one is carried out all the same.
class BasicStrategyScene : public TrainerScreen {
public:
    /// Plays the run that the session's `trainingMode` describes.
    static std::shared_ptr<Scene> createScene();
    explicit BasicStrategyScene(const TrainingMode& run);

    bool init() override;

private:
    void update(float seconds) override;
    void onDecision();
    void onKeyReleased(KeyCode key) override;

    Tally tally() const override;
    const std::vector<bool>& results() const override { return house_.record().results; }
    void stopPlay() override { table_->stop(); }
    std::shared_ptr<ReviewPopup> makeReview() override;

    TrainingHouse house_;
    bool pointDisplay_;
    StrategyHelp help_{*this, popups()};
    BlackjackTable* table_ = nullptr;
};

}  // namespace tavicard
