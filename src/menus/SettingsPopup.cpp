/*
 * Fills a settings popup with option sections for its subclasses, and adds a button that applies
 * the choices.
 */
#include "menus/SettingsPopup.h"

#include "menus/SettingsOptions.h"
#include "state/Session.h"

namespace tavicard {

SettingsPopup::SettingsPopup(Manner manner) : OptionsPopup(manner) {
    // Runs before a subclass's init builds its options from these settings.
    Session::getInstance().settings.defaultToEnglish();
}

void SettingsPopup::addSections(Sections at, std::size_t mostChoices) {
    addOptions("language_title.png", at.language, options::languages(mostChoices));
    addOptions("voice_over_title.png", at.voiceOver, options::voiceOvers(mostChoices));
    addOptions("sound_effect_title.png", at.soundEffects, options::soundEffects());
    addOptions("background_music_title.png", at.backgroundMusic, options::backgroundMusic());
}

void SettingsPopup::addContinueButton(ButtonStyle style) {
    // A size set by the caller is replaced here.
    style.size = kRoundButton;
    const auto onContinueButton = [this](Node* item) {
        options::apply();
        report(item);
    };
    addButton(std::move(style), onContinueButton, kButtonRow);
}

}  // namespace tavicard
