#pragma once

#include <optional>

#include "engine/core/Slot.h"
#include "widgets/Widget.h"

namespace tavicard {

/// Adds up the time that a trainer waits for the player, and shows it from its first start on.
/// Its position is the top right corner of the screen.
class DecisionClock : public Widget {
public:
    static constexpr double kLimitSeconds = 3600;

    /// An untimed clock never starts.
    explicit DecisionClock(bool timed);

    /// Does nothing while it runs.
    void start();
    /// Adds the running interval, if there is one, to the thinking time.
    void stop();
    /// Stops for good, and drops the running interval.
    void halt();
    /// Writes the time of the finished decisions, without waiting for the next start.
    void showThinkingTime();

    /// What it showed in its last running frame; never above the limit.
    double elapsedTime() const { return elapsedTime_; }

    /// Once, when the limit is reached.
    engine::Slot<void()> onTimeUp;

private:
    void update(float seconds) override;
    double total() const;

    Label* label_;
    bool canStart_;
    std::optional<double> decisionStart_;
    double thinkingTime_ = 0;
    double elapsedTime_ = 0;
};

}  // namespace tavicard
