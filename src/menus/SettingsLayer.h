#pragma once

#include "menus/SettingsPopup.h"

namespace tavicard {

/// The settings that the main menu opens.
class SettingsLayer : public SettingsPopup {
public:
    static std::shared_ptr<SettingsLayer> create() { return make<SettingsLayer>(); }

    bool init() override;
};

}  // namespace tavicard
