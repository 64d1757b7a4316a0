#pragma once

#include "table/Round.h"
#include "widgets/Widget.h"

namespace tavicard {

/// Hit and stand, over surrender, double and split. Its position is the middle of its top edge.
class ActionButtons : public Widget {
public:
    explicit ActionButtons(std::function<void(poker::Strategy)> onAction);

    /// Shrinks the buttons where the screen would cut them off.
    void fitToScreen();
    /// Enables the actions that the round allows.
    void enableFor(const Round& round);

private:
    std::vector<std::pair<poker::Strategy, Button*>> buttons_;
};

}  // namespace tavicard
