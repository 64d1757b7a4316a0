#pragma once

#include "rules/GradeSystem.h"
#include "state/Training.h"

namespace tavicard {

/// The basic-strategy run that the level chooser has set up.
struct TrainingMode {
    /// Which hands the trainer deals.
    enum class Mode { AllCards, SoftOnly, PairOnly, HardOnly };

    TrainingMode() = default;
    TrainingMode(Mode mode, bool pointDisplay) : mode(mode), pointDisplay(pointDisplay) {}

    /// Bronze pays 20 times `base`, silver 50 times and gold 100 times.
    void setBonuses(int base) { bonuses.setBonuses(base); }

    Mode mode = Mode::AllCards;
    bool pointDisplay = true;
    int handCount = 0;
    Training::Level level = Training::Level::Custom;
    GradeSystem bonuses;
    /// 0 to 4 for the ranked levels, -1 for the custom one.
    int levelIndex = 0;
};

}  // namespace tavicard
