/*
 * Builds the choices for a custom running-count level from the session's settings, and shows the
 * row for the flip speed only while cards are set to turn over.
 */
#include "trainers/CustomRunningCountPopup.h"

#include "state/Session.h"

namespace tavicard {

CustomRunningCountPopup::CustomRunningCountPopup() : CustomLevelPopup({.yes = 7, .no = 8}) {
    using enum Option::Picture;
    auto& [cardSet, flips, speed] = Session::getInstance().runningCountSettings;

    addOptions(
        "no_of_cards_title.png", 350,
        {Option::of("small_set", cardSet, 0, Fixed), Option::of("medium_set", cardSet, 1, Fixed),
         Option::of("large_set", cardSet, 2, Fixed)});
    addOptions("flip_card_title.png", 140,
               {Option::of("no", flips, false), Option::of("yes", flips, true)});
    flipSpeed_ = addOptions("flip_card_speed_title.png", -10,
                            {Option::of("normal", speed, 0), Option::of("fast", speed, 1)});
    // Brings the row into line with the stored choice from the start; after that, updateButtons
    // does it.
    flipSpeed_->setVisible(flips);
}

void CustomRunningCountPopup::updateButtons() {
    CustomLevelPopup::updateButtons();
    // Read afresh from the session, since the choice may have changed since the constructor ran.
    flipSpeed_->setVisible(Session::getInstance().runningCountSettings.flip_card);
}

}  // namespace tavicard
