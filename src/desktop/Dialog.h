#pragma once

#include "desktop/Overlay.h"

namespace tavicard {

/// An overlay that takes every touch and key until it is answered. Enter accepts and Esc declines.
class Dialog : public Overlay {
public:
    /// Called once, when the dialog has gone.
    using Answer = std::function<void(bool accepted)>;

    /// Asks for a yes or a no.
    static void ask(std::string heading, std::string text, std::string smallPrint, Answer answer);
    /// Tells something that must not be missed.
    static void tell(std::string text);

    explicit Dialog(Answer answer);

protected:
    /// The panel with yes and no. Its middle is left for the question.
    void addQuestionPanel(std::string heading, std::string smallPrint);
    void addAnswerButton(bool accepts, Vec2 at);
    void close(bool accepted);

    void onEnter() override;
    void onKeyReleased(KeyCode key) override;
    bool onTouchBegan(Vec2 /*point*/) override { return true; }
    bool onWheel(Vec2 /*point*/, float /*notches*/) override { return true; }

private:
    Answer answer_;
};

}  // namespace tavicard
