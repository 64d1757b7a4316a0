#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "widgets/Spinner.h"
#include "widgets/Widget.h"

namespace tavicard {

/// Takes a code from the platform's text prompt, has it redeemed and tells its owner how that went.
/// It is a child of its owner, so an answer that comes after the owner has gone is told to nobody.
class CouponPrompt : public Widget {
public:
    enum class Outcome {
        Refused,    ///< Or the server could not be reached.
        Worthless,  ///< Accepted, but for no chips.
        Credited,
    };
    enum class EmptyCode { Ignored, Sent };
    using Handler = std::function<void(Outcome)>;

    /// For a screen, which calls `ask` itself. `spinner` is the owner's, and turns while the server
    /// is asked.
    static CouponPrompt* addTo(Widget& screen, Spinner& spinner, Handler onAnswer);
    /// For a popup: with an invisible button on the top-left corner of the screen.
    static CouponPrompt* addToCorner(Widget& popup, Spinner& spinner, Handler onAnswer);

    CouponPrompt(Spinner& spinner, Handler onAnswer, EmptyCode emptyCode)
        : spinner_(spinner), onAnswer_(std::move(onAnswer)), emptyCode_(emptyCode) {}

    /// Opens the platform's text prompt.
    void ask(std::string_view prompt);
    /// Takes the prompt's answers again, after a popup has had them. Entering and `ask` do it too.
    void listenForText();
    void onTextReceived(const std::string& code);

private:
    void onEnter() override { listenForText(); }
    /// Keeps the corner button on the screen's corner while the popup scales.
    void update(float seconds) override;
    void addCornerButton();
    void onCouponRedeemed(bool accepted);

    Spinner& spinner_;
    Handler onAnswer_;
    EmptyCode emptyCode_;
    Node* cornerButton_ = nullptr;
};

}  // namespace tavicard
