#pragma once

#include "widgets/EngineNames.h"

namespace tavicard {

/// The strategy chart as a bare picture, as wide as the screen.
class PopupMessage : public Sprite {
public:
    /// None when the picture file cannot be read.
    static std::shared_ptr<PopupMessage> create() { return make<PopupMessage>(); }

    bool init() override;
};

}  // namespace tavicard
