/*
 * Builds a message popup with either one next button or a yes and no pair. All of them share one
 * handler, which saves the session and then reports.
 */
#include "widgets/PopupLayer.h"

#include "state/Session.h"
#include "widgets/PopupSprite.h"

namespace tavicard {

PopupLayer::PopupLayer(Mode mode, std::string text) {
    Session::getInstance().settings.defaultToEnglish();
    loadSheets(PixelFormat::RGBA4444, {"settings", "popup"});
    addPanel();
    addRow(mode == Mode::YesNo ? MenuItems{makeAnswer("yes_button", PopupSprite::kYes),
                                           makeAnswer("no_button", PopupSprite::kNo)}
                               : MenuItems{makeAnswer("next_button", kNoTag)},
           10, kButtonRow);
    addLabel(std::move(text), kMessageStyle, kPanelCentre);
}

std::shared_ptr<Button> PopupLayer::makeAnswer(std::string name, int tag) {
    return makeButton(quietRoundButton(std::move(name), tag), [this](Node* item) {
        Session::getInstance().save();
        // This comes last, because the owner may remove the popup from within it; nothing after it
        // may touch the popup.
        report(item);
    });
}

}  // namespace tavicard
