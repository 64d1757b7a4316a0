/*
 * Builds the language question from the languages that have voices, with a silent button to
 * continue.
 */
#include "menus/LanguageLayer.h"

#include "menus/SettingsOptions.h"

namespace tavicard {

bool LanguageLayer::init() {
    addOptions("language_title.png", 270, options::languagesWithVoices());
    addContinueButton({.name = "next_button", .faces = Faces::Plain, .clicks = false});
    return true;
}

}  // namespace tavicard
