#pragma once

#include "widgets/Popup.h"

namespace tavicard {

/// The basic-strategy chart. The whole picture is its button.
class StrategyLayer : public Popup {
public:
    static std::shared_ptr<StrategyLayer> create() { return make<StrategyLayer>(); }

    bool init() override;
    float fittingScale() const override;
};

}  // namespace tavicard
