/*
 * Builds the two rows of choices for the trainer's custom level.
 */
#include "table/TrainingModeLayer.h"

#include "state/Session.h"

namespace tavicard {

TrainingModeLayer::TrainingModeLayer() : CustomLevelPopup({.yes = 0, .no = 1}) {
    using enum TrainingMode::Mode;
    // Binds by reference and by position: the names are the session's own fields, and follow the
    // order in which the settings declare them.
    auto& [mode, pointDisplay] = Session::getInstance().basicStrategySettings;

    addOptions("training_mode_title.png", 350,
               {Option::of("soft_only", mode, SoftOnly), Option::of("pair_only", mode, PairOnly),
                Option::of("all_cards", mode, AllCards)});
    addOptions("point_display_title.png", 140,
               {Option::of("off", pointDisplay, false), Option::of("on", pointDisplay, true)});
}

}  // namespace tavicard
