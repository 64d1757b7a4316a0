#pragma once

namespace tavicard {

/// The decisions asked and answered right in a basic-strategy run.
struct TrainingResult {
    TrainingResult() = default;
    TrainingResult(int correct, int total) : total(total), correct(correct) {}

    int total = 0;
    int correct = 0;
};

}  // namespace tavicard
