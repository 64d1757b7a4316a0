/*
 * Draws a run's progress as a bar over a background picture.
 */
#include "modes/ProgressBar.h"

namespace tavicard {

ProgressBar::ProgressBar() {
    constexpr Rect kCapInsets{{17, 10}, {242, 8}};
    addSprite("progress_bar_background.png", {10, -21})->setAnchor(engine::kAnchorTopLeft);
    bar_ = addChild(make<engine::LoadingBar>("progress_bar.png", kCapInsets), {16, -26});
    bar_->setAnchor(engine::kAnchorTopLeft);
}

void ProgressBar::setProgress(int done, int required) {
    // Whole-number division rounds down, so 1 of 3 gives 33. The test also keeps a zero `required`
    // from being divided by.
    const int percent = required > 0 ? done * 100 / required : 0;
    bar_->setPercent(static_cast<float>(percent));
}

}  // namespace tavicard
