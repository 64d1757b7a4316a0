#pragma once

#include "menus/SettingsPopup.h"

namespace tavicard {

/// The first run's question for the language, which also sets the voice.
class LanguageLayer : public SettingsPopup {
public:
    static std::shared_ptr<LanguageLayer> create() { return make<LanguageLayer>(); }

    bool init() override;
};

}  // namespace tavicard
