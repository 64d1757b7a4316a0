#pragma once

#include "modes/ModeScreen.h"
#include "state/Training.h"
#include "state/TrainingResult.h"

namespace tavicard {

/// What tells the three trainers apart, outside their drills.
struct TrainerTraits {
    static const TrainerTraits& of(Training::Type type);

    struct Tags {
        ModeScreen::Tags mode;
        int review;
        int results;
        int timeIsUp;
    };

    Training::Type type;
    int gameId;
    Tags tags;
    PopupPresenter::Close reviewClose;
    /// The last line of the results page.
    std::string (*describeResult)(TrainingResult);
};

}  // namespace tavicard
