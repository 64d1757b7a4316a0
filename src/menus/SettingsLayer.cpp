/*
 * Lays out the four settings sections, limited to the first three languages and voices, and the
 * continue button.
 */
#include "menus/SettingsLayer.h"

#include "menus/SettingsOptions.h"

namespace tavicard {

bool SettingsLayer::init() {
    addSections({.language = 350, .voiceOver = 140, .soundEffects = -70, .backgroundMusic = -220},
                options::kMain);
    addContinueButton({.name = "back_button", .faces = Faces::Plain});
    return true;
}

}  // namespace tavicard
