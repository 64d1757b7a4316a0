/*
 * Builds the message popup in its constructor, where the mode alone decides which menu joins the
 * panel, text and checkbox.
 */
#include "widgets/PopupSprite.h"

namespace tavicard {

PopupSprite::PopupSprite(Mode mode, std::string text) {
    loadSheets(PixelFormat::RGBA4444, {"popup"});
    addPanel();
    // The answer row is itself the menu; a back button is asked for the menu that holds it.
    setButtonMenu(mode == Mode::YesNo ? addAnswers() : addBackButton(kNoTag)->parent());
    addLabel(std::move(text), kMessageStyle, {0, 10});
    addCheckbox(-317);
}

Node* PopupSprite::addAnswers() {
    return addRow({makeButton({"yes_button", kRoundButton, kYes}, reporter()),
                   makeButton({"no_button", kRoundButton, kNo}, reporter())},
                  10, kButtonRow);
}

}  // namespace tavicard
