#pragma once

#include "widgets/Widget.h"

namespace tavicard {

/// One answer in a review: what was asked, what the player said, and whether that was right.
class ReviewRow : public Widget {
public:
    ReviewRow();

    void setIsCorrect(bool right) { mark_->setSpriteFrame(right ? "right.png" : "wrong.png"); }

protected:
    void setQuestionText(std::string text) { question_->setString(std::move(text)); }
    void setAnswerText(std::string text) { answer_->setString(std::move(text)); }

private:
    Sprite* mark_;
    Label* question_;
    Label* answer_;
};

}  // namespace tavicard
