/*
 * Sums the player's decision intervals and shows the sum while one runs. start notes a time,
 * update shows finished plus running time each frame, and stop moves the running interval into
 * thinkingTime_. halt clears canStart_, after which start does nothing.
 */
#include "modes/DecisionClock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

// Ahead of the trainer's own step.
constexpr int kUpdatePriority = -3;

}  // namespace

DecisionClock::DecisionClock(bool timed)
    : label_(addLabel("00:00", {kTextFont, 36, {300, 42}, Align::Right}, {-160, -84})),
      canStart_(timed) {
    addScaledSprite("clock.png", {34, 34}, {-173, -83});
    setVisible(false);
    scheduleUpdate(kUpdatePriority);
}

void DecisionClock::start() {
    if (!canStart_ || decisionStart_) return;
    decisionStart_ = engine::now();
    setVisible(true);
}

void DecisionClock::stop() {
    // Before the reset, because total counts the running interval only while decisionStart_ is
    // set.
    thinkingTime_ = total();
    decisionStart_.reset();
}

void DecisionClock::halt() {
    canStart_ = false;
    decisionStart_.reset();
}

void DecisionClock::showThinkingTime() {
    label_->setString(Utils::stringFromSecond(thinkingTime_));
}

void DecisionClock::update(float /*seconds*/) {
    if (!decisionStart_ || elapsedTime_ >= kLimitSeconds) return;
    // After 3599.9 the next frame may reach 3600.2; it is cut to 3600, onTimeUp fires, and later
    // frames return above.
    elapsedTime_ = std::min(total(), kLimitSeconds);
    label_->setString(Utils::stringFromSecond(elapsedTime_));
    if (elapsedTime_ >= kLimitSeconds) onTimeUp();
}

double DecisionClock::total() const {
    // Setting the wall clock back must not win the player any time.
    return thinkingTime_ + (decisionStart_ ? std::abs(engine::now() - *decisionStart_) : 0);
}

}  // namespace tavicard
