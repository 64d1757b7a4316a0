/*
 * Shows a run's figure as dollars or as a fraction such as 7/9, and both forms go through `show`.
 */
#include "modes/ScoreLabel.h"

#include "state/Utils.h"
#include "widgets/NodeUtils.h"

namespace tavicard {

ScoreLabel::ScoreLabel()
    : label_(addLabel("$0",
                      {.font = kBoldFont,
                       .size = 36,
                       .box = {visibleArea().size.width, kHeight},
                       .align = Align::Right,
                       .color = kYellow},
                      {})) {}

void ScoreLabel::setScore(std::int64_t money, bool animate) {
    show(Utils::convertToShortDollar(money), animate);
}

void ScoreLabel::setScore(std::int64_t value, int total, bool animate) {
    show(std::to_string(value) + "/" + std::to_string(total), animate);
}

void ScoreLabel::show(std::string text, bool animate) {
    // Kept in a member because a bounce writes it later. If a second score arrives before that,
    // the first bounce already writes the newer text and not a stale one.
    latest_ = std::move(text);
    const auto write = [this] { label_->setString(latest_); };
    if (animate)
        runAction(bounce(write));
    else
        write();
}

}  // namespace tavicard
