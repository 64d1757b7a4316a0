#pragma once

#include <array>

#include "rules/TrueCountManager.h"
#include "trainers/CountingScene.h"

namespace tavicard {

/// Shows a running count and the decks left, and asks for the true count or for the bet. It plays
/// the level in the session's `trueCountGameScheme`, and starts by itself after a second.
class TrueCountScene : public CountingScene {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::with<TrueCountScene>(); }

    TrueCountScene();
    bool init() override;

private:
    static constexpr int kAnswerCount = 4;

    void setUpLabels();
    /// Adds the answers `first` and `first + 1`.
    void addAnswerRow(int first, float y);

    void onStateChanged() override;
    void showQuestion(const TrueCountInnerGame& question);
    void showAnswers(const TrueCountInnerGame& question);
    void checkAnswer(int index);
    void stopPlay() override;
    std::shared_ptr<ReviewPopup> makeReview() override;

    TrueCountManager manager_;
    /// In the order of the buttons. The last is never shown: it hides behind "None of above".
    std::vector<int> answerValues_;
    int rightAnswerIndex_ = 0;

    /// Holds all that is below, and stays hidden until the first question.
    Widget* quiz_ = nullptr;
    Label* countLabel_ = nullptr;
    Label* decksLeftLabel_ = nullptr;
    Label* betLabel_ = nullptr;
    Label* questionLabel_ = nullptr;
    std::array<Label*, kAnswerCount> answerLabels_{};
    std::array<Button*, kAnswerCount> answerButtons_{};
};

}  // namespace tavicard
