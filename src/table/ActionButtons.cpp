#include "table/ActionButtons.h"

#include "state/Utils.h"

namespace tavicard {

ActionButtons::ActionButtons(Widget& screen, std::function<void(poker::Strategy)> onAction) {
    using enum poker::Strategy;
    const auto button = [&](const char* name, poker::Strategy action) {
        auto item = makeButton({.name = name,
                                .size = {203, 120},
                                .faces = Faces::LitOrDisabled,
                                .translated = true,
                                .clicks = false},
                               [onAction, action](Node*) { onAction(action); });
        buttons_.emplace_back(action, item.get());
        return item;
    };
    const float gap = Utils::heightToWidthGreaterThan2() ? 0 : 8;
    screen.addRow({button("hit_button", Hit), button("stand_button", Stand)}, gap, {0, -313}, 1);
    screen.addRow({button("surrender_button", Surrender), button("double_button", Double),
                   button("split_button", Split)},
                  gap, {0, -408}, 1);
}

void ActionButtons::update(const Round& round) {
    for (const auto& [action, button] : buttons_) button->setEnabled(round.allows(action));
}

}  // namespace tavicard
