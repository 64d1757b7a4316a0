/*
 * Supplies a bare trainer and the fixture that drives it, for tests of what all trainers share. A
 * test feeds answers as a string of marks; they are stored in one list, from which the score, the
 * results and the review are all made. The trainer also counts how often it is told to restart or
 * to stop.
 */
#pragma once

#include "engine/scene/Director.h"
#include "modes/TrainerScreen.h"
#include "support/GameTest.h"

namespace tavicard {

/// The least that a trainer can be: the test says which answers are right.
class Quiz : public TrainerScreen {
public:
    static constexpr int kQuestions = 8;

    Quiz(Training::Type type, DrillLevel level) : TrainerScreen(type, std::move(level)) {}

    using TrainerScreen::clock;
    using TrainerScreen::popAskQuit;
    using TrainerScreen::processGameOver;
    using TrainerScreen::runEnd;

    bool init() override {
        addFelt();
        addFrame([this] { ++restarts; });
        return true;
    }

    /// One answer for each "+" and "-".
    void answer(std::string_view marks) {
        // The answer is stored before it is announced, so a tally taken during the announcement
        // already includes it.
        for (const char mark : marks) announceAnswer(results_.emplace_back(mark == '+'));
    }

    int restarts = 0;
    int stops = 0;

private:
    struct Row : ReviewRow {
        using ReviewRow::setQuestionText;
    };
    struct Review : ReviewPopup {
        explicit Review(const std::vector<bool>& results) {
            addRows<Row>(results, [](Row& row, std::size_t index) {
                row.setQuestionText("Question " + std::to_string(index + 1));
            });
        }
    };

    // Right answers, answers given and questions in all: "+--" gives {1, 3, 8}.
    Tally tally() const override {
        return {static_cast<int>(std::ranges::count(results_, true)),
                static_cast<int>(results_.size()), kQuestions};
    }
    const std::vector<bool>& results() const override { return results_; }
    std::shared_ptr<ReviewPopup> makeReview() override { return make<Review>(results_); }
    void stopPlay() override { ++stops; }

    std::vector<bool> results_;
};

class QuizTest : public support::GameTest {
protected:
    static constexpr int kHard = 2;

    void SetUp() override { launchToMenu(); }

    void startQuiz(int levelIndex = kHard, Training::Type type = Training::Type::RunningCount) {
        DrillLevel level;
        level.setLevel(levelIndex);
        const auto scene = Scene::with<Quiz>(type, level);
        // The cast relies on the layer being the Quiz made one line above. The pointer does not
        // own it, and each new quiz replaces it.
        quiz = static_cast<Quiz*>(scene->layer());
        goTo(scene);
        settle();
    }

    // Eight marks make a finished run, because kQuestions is 8; fewer leave it unfinished.
    void endWith(std::string_view marks) {
        quiz->answer(marks);
        quiz->processGameOver();
        settle();
    }

    void next() { pressAndSettle("next_button"); }
    bool showsAdvertisement() const { return shows("advertisement_title"); }

    Quiz* quiz = nullptr;
};

}  // namespace tavicard
