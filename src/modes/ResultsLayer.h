#pragma once

#include "rules/GradeSystem.h"
#include "state/TrainingResult.h"
#include "widgets/Popup.h"

namespace tavicard {

/// The page that closes a graded run: a message, and a stamp that lands on it. It judges and
/// credits nothing.
class ResultsLayer : public Popup {
public:
    /// The level word on the stamp.
    enum class Medal { Easy, Medium, Hard, Expert, Legendary };

    static std::shared_ptr<ResultsLayer> create() { return make<ResultsLayer>(); }
    /// The mark with the right and the answered decisions: the page's text until it is given one.
    static std::string describe(TrainingResult result);

    bool init() override;

    void setResult(int correct, int answered) { result_ = {correct, answered}; }
    TrainingResult result() const { return result_; }
    void setMessage(std::string text) { message_->setString(std::move(text)); }
    void setUpMedal(Medal medal, GradeSystem::Grade grade);

private:
    void onContinueButton(Node* item);

    Label* message_ = nullptr;
    TrainingResult result_;
};

}  // namespace tavicard
