#pragma once

#include "widgets/PopupPresenter.h"

namespace tavicard {

/// The strategy chart of a screen, and the cursor that points at the info button until the player
/// has opened the chart once.
class StrategyHelp {
public:
    StrategyHelp(Widget& screen, PopupPresenter& popups) : screen_(screen), popups_(popups) {}

    void showCursorIfUnread();
    void removeCursor();
    void openChart();

private:
    Widget& screen_;
    PopupPresenter& popups_;
    Sprite* cursor_ = nullptr;
};

}  // namespace tavicard
