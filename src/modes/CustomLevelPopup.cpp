/*
 * Gives a custom level popup its no and yes buttons, which share one handler that saves on yes and
 * then reports.
 */
#include "modes/CustomLevelPopup.h"

#include "state/Session.h"

namespace tavicard {

CustomLevelPopup::CustomLevelPopup(Tags tags) : tags_(tags) {
    loadSheets(PixelFormat::RGBA4444, {"training_mode"});
    const auto answer = [this](const char* name, int tag) {
        return makeButton({.name = name, .tag = tag, .faces = Faces::Plain},
                          [this](Node* item) { onContinueButton(item); });
    };
    addRow({answer("no_button", tags.no), answer("yes_button", tags.yes)}, 0, kButtonRow);
}

void CustomLevelPopup::onContinueButton(Node* item) {
    // Saved first, so the owner that hears the tag finds the choices stored.
    if (isYes(item->tag())) Session::getInstance().save();
    report(item);
}

}  // namespace tavicard
