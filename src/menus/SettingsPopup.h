#pragma once

#include "widgets/OptionsPopup.h"

namespace tavicard {

/// A popup of the game's own settings. A choice holds at once, and is stored when the user leaves.
class SettingsPopup : public OptionsPopup {
protected:
    /// The heights of the headings.
    struct Sections {
        float language;
        float voiceOver;
        float soundEffects;
        float backgroundMusic;
    };

    explicit SettingsPopup(Manner manner = {});

    /// With at most `mostChoices` languages, and as many voices.
    void addSections(Sections at, std::size_t mostChoices);
    /// It stores the settings before the owner hears of it.
    void addContinueButton(ButtonStyle style);
};

}  // namespace tavicard
