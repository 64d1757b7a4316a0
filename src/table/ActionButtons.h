#pragma once

#include "table/Round.h"
#include "widgets/Widget.h"

namespace tavicard {

/// Hit and stand, over surrender, double and split.
class ActionButtons {
public:
    ActionButtons(Widget& screen, std::function<void(poker::Strategy)> onAction);

    /// Enables the actions that the round allows.
    void update(const Round& round);

private:
    std::vector<std::pair<poker::Strategy, Button*>> buttons_;
};

}  // namespace tavicard
