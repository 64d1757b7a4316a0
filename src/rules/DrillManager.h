#pragma once

#include <cstdint>
#include <string_view>

#include "rules/DrillGame.h"

namespace tavicard {

/// A counting drill, as a trainer that serves both drills sees it.
class DrillManager {
public:
    /// Dispatched without data; listeners read the new state from the record.
    static constexpr std::string_view ON_STATE_CHANGED = "ON_STATE_CHANGED";

    virtual ~DrillManager() = default;

    /// To be called every frame.
    virtual void run() {}
    /// Deals the next round from a fresh shoe, or finishes the run when every round is answered.
    /// The running count carries on from round to round.
    virtual void nextRound() = 0;
    /// Back to the first round. The state and the answers given so far stay, and no event is sent.
    virtual void restart() = 0;

    virtual const DrillProgress& progress() const = 0;
    virtual const DrillLevel& level() const = 0;
    virtual int roundCount() const = 0;
    virtual bool isFinished() const = 0;
    virtual GradeSystem::Grade getGrade() const = 0;
    virtual std::int64_t getBonus() const = 0;
};

}  // namespace tavicard
