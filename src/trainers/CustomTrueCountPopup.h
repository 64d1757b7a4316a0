#pragma once

#include "modes/CustomLevelPopup.h"

namespace tavicard {

/// The custom level of the true-count trainer: the kind of question, and half or whole decks.
class CustomTrueCountPopup : public CustomLevelPopup {
public:
    static std::shared_ptr<CustomTrueCountPopup> create() { return make<CustomTrueCountPopup>(); }
    CustomTrueCountPopup();
};

}  // namespace tavicard
