/*
 * Lays out the action buttons and reports a press as a strategy. The constructor stores each
 * button beside its action, and enableFor asks the round about each pair. fitToScreen measures
 * from the current position, so call it once the position is set.
 */
#include "table/ActionButtons.h"

#include <algorithm>

#include "state/Utils.h"

namespace tavicard {
namespace {

constexpr Size kButton{203, 120};
/// Both rows without their gaps and the pictures' clear margins.
constexpr Size kBlock{3 * kButton.width, 183};

}  // namespace

ActionButtons::ActionButtons(std::function<void(poker::Strategy)> onAction) {
    using enum poker::Strategy;
    const auto button = [&](const char* name, poker::Strategy action) {
        // The handler copies onAction, since the constructor's parameter is gone by the time of a
        // press.
        auto item = makeButton({.name = name,
                                .size = kButton,
                                .faces = Faces::LitOrDisabled,
                                .translated = true,
                                .clicks = false},
                               [onAction, action](Node*) { onAction(action); });
        buttons_.emplace_back(action, item.get());
        return item;
    };
    const float gap = Utils::heightToWidthGreaterThan2() ? 0 : 8;
    addRow({button("hit_button", Hit), button("stand_button", Stand)}, gap, {0, -42});
    addRow({button("surrender_button", Surrender), button("double_button", Double),
            button("split_button", Split)},
           gap, {0, -137});
}

void ActionButtons::fitToScreen() {
    const Rect area = visibleArea();
    // Takes the tightest of three limits and never enlarges. A visible width of 580 against the
    // block's 609 gives about 0.95, if the height below the top edge allows it.
    setScale(std::min(
        {1.0F, area.size.width / kBlock.width, (position().y - area.bottom()) / kBlock.height}));
}

void ActionButtons::enableFor(const Round& round) {
    for (const auto& [action, button] : buttons_) button->setEnabled(round.allows(action));
}

}  // namespace tavicard
