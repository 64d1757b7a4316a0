#pragma once

#include "widgets/EngineNames.h"

namespace tavicard {

/// The strategy chart as a bare picture, as large as the screen shows it whole.
class PopupMessage : public Sprite {
public:
    /// None when the picture file cannot be read.
    static std::shared_ptr<PopupMessage> create() { return make<PopupMessage>(); }

    bool init() override;
};

}  // namespace tavicard
