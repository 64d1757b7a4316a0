#pragma once

#include "engine/ui/LoadingBar.h"
#include "widgets/Widget.h"

namespace tavicard {

/// How much of a run is done. Its position is the top left corner of the screen.
class ProgressBar : public Widget {
public:
    ProgressBar();

    /// Empty while nothing is required, and full from `required` on.
    void setProgress(int done, int required);

private:
    engine::LoadingBar* bar_ = nullptr;
};

}  // namespace tavicard
