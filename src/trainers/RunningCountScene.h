#pragma once

#include "rules/RunningCountManager.h"
#include "trainers/CardSpread.h"
#include "trainers/CountingScene.h"

namespace tavicard {

/// Deals rounds of cards and asks for the running count after each. It plays the level in the
/// session's `runningCountGameScheme`.
class RunningCountScene : public CountingScene {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::with<RunningCountScene>(); }

    RunningCountScene();
    bool init() override;

private:
    using State = RunningCountGame::State;

    void setUpLabels();
    void setUpButtons();
    /// Enables the buttons that belong to `state`, and disables the others.
    void enableButtonsFor(State state);
    void setUserCount(int count);

    void onStateChanged() override;
    void onDeliverCards();
    void onWaitAnswer();
    void checkAnswer();
    void popExplanation();
    void stopPlay() override;
    std::shared_ptr<ReviewPopup> makeReview() override;

    RunningCountManager manager_;
    int userCount_ = 0;
    CardSpread* cards_ = nullptr;
    Label* runningCountLabel_ = nullptr;
    Label* userCountLabel_ = nullptr;
    /// Each with the one state in which it works.
    std::vector<std::pair<Button*, State>> buttons_;
};

}  // namespace tavicard
