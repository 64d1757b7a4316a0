#pragma once

#include "modes/CustomLevelPopup.h"

namespace tavicard {

/// The custom level of the basic-strategy trainer: which hands, and whether points are shown.
class TrainingModeLayer : public CustomLevelPopup {
public:
    static std::shared_ptr<TrainingModeLayer> create() { return make<TrainingModeLayer>(); }
    TrainingModeLayer();
};

}  // namespace tavicard
