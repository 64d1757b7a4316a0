/*
 * Lays out the same four sections as SettingsLayer, but with no limit on languages and voices.
 */
#include "menus/SettingsSprite.h"

#include "menus/SettingsOptions.h"

namespace tavicard {

bool SettingsSprite::init() {
    addSections({.language = 350, .voiceOver = 175, .soundEffects = -50, .backgroundMusic = -175},
                options::kAll);
    addContinueButton({.name = "back_button"});
    return true;
}

}  // namespace tavicard
