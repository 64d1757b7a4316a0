/*
 * Builds the two rows of choices for a custom true-count level.
 */
#include "trainers/CustomTrueCountPopup.h"

#include "state/Session.h"

namespace tavicard {

CustomTrueCountPopup::CustomTrueCountPopup() : CustomLevelPopup({.yes = 5, .no = 6}) {
    using enum Option::Picture;
    // Refers to the session's own fields. The numbers given to `mode` below are later cast to a
    // question type by TrueCountLevelScene.
    auto& [mode, deckUnit] = Session::getInstance().trueCountSettings;

    addOptions("training_mode_title.png", 350,
               {Option::of("true_count", mode, 0), Option::of("bet_unit", mode, 1),
                Option::of("balance", mode, 2)});
    addOptions(
        "deck_left_unit_title.png", 140,
        {Option::of("half_deck", deckUnit, 0, Fixed), Option::of("full_deck", deckUnit, 1, Fixed)});
}

}  // namespace tavicard
