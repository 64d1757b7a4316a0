#pragma once

#include "menus/SettingsPopup.h"

namespace tavicard {

/// The settings with every language and voice there is. No screen opens it at present.
class SettingsSprite : public SettingsPopup {
public:
    SettingsSprite() : SettingsPopup({.rowPitch = 50, .optionsClick = true}) {}

    bool init() override;
};

}  // namespace tavicard
