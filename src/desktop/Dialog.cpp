/*
 * Builds modal panels over a dimmed screen and passes the player's choice to a callback. The
 * static functions show an overlay and then fill it with labels and buttons. Buttons and keys both
 * end in `close`, which is where the answer is given.
 */
#include "desktop/Dialog.h"

#include "engine/scene/Director.h"

namespace tavicard {
namespace {

constexpr Color kDimmerColor{0, 0, 0, 150};
// Covers the screen even when the dialog has shrunk.
constexpr Size kDimmerSize{1280, 2272};
// Measured from the dialog's middle, with negative values below it.
constexpr float kButtonRow = -138;
constexpr Color kSmallPrintColor{176, 188, 214};

}  // namespace

void Dialog::ask(std::string heading, std::string text, std::string smallPrint, Answer answer) {
    auto& dialog = show<Dialog>(std::move(answer));
    dialog.addQuestionPanel(std::move(heading), std::move(smallPrint));
    dialog.addLabel(std::move(text), {.font = kTextFont, .size = 34, .box = {490, 110}}, {0, 40});
}

void Dialog::tell(std::string text) {
    // `close` calls the answer without a check, and an empty function would throw, so a notice
    // passes one that does nothing.
    auto& dialog = show<Dialog>([](bool) {});
    dialog.addSprite("host_panel.png", {});
    dialog.addLabel(std::move(text), {.font = kTextFont, .size = 25, .box = {500, 260}}, {0, 48});
    dialog.addAnswerButton(true, {0, kButtonRow});
}

Dialog::Dialog(Answer answer) : answer_(std::move(answer)) {
    // Shifting the layer by its own centre, here -640 and -1136, puts its middle on the dialog's
    // origin.
    addChild(make<LayerColor>(kDimmerColor, kDimmerSize), -kDimmerSize.centre());
}

void Dialog::addQuestionPanel(std::string heading, std::string smallPrint) {
    addSprite("host_panel.png", {});
    addLabel(std::move(heading), {.font = kBoldFont, .size = 38, .box = {490, 60}, .color = kGold},
             {0, 142});
    addLabel(std::move(smallPrint),
             {.font = kTextFont, .size = 24, .box = {490, 40}, .color = kSmallPrintColor},
             {0, -48});
    addAnswerButton(true, {-60, kButtonRow});
    addAnswerButton(false, {60, kButtonRow});
}

void Dialog::addAnswerButton(bool accepts, Vec2 at) {
    addButton(
        {accepts ? "yes_button" : "no_button", kRoundButton},
        [this, accepts](Node*) { close(accepts); }, at);
}

void Dialog::close(bool accepted) {
    // The dialog leaves the scene before the answer runs, so whatever the answer shows next does
    // not share the screen with it.
    removeFromParent();
    answer_(accepted);
}

void Dialog::onEnter() {
    engine::director().input().claimKeyboard(*this);
}

void Dialog::onKeyReleased(KeyCode key) {
    // For `Back` the second comparison is false, which declines. Other keys change nothing.
    if (key == KeyCode::Enter || key == KeyCode::Back) close(key == KeyCode::Enter);
}

}  // namespace tavicard
