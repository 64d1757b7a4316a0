#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

/// A description of a change over time. It is a plain value: any number of nodes can run it.
struct Action {
    /// One performance of an action on one node.
    struct Run {
        Node& node;
        bool stopped = false;
    };
    /// Brings the node to where it is that many seconds after the start.
    using Player = std::function<void(double seconds)>;

    double duration = 0;
    std::function<Player(Run&)> start;
    /// Only an action that is relative to where it starts, or made of such, has a reverse.
    std::function<Action()> reversed;

    /// Sums of frame times fall a hair short of round numbers, which must not cost a frame.
    bool isOverAfter(double seconds) const { return seconds + 1e-6 >= duration; }
};

/// Durations are in seconds and angles in degrees, clockwise.
namespace actions {

Action moveTo(double duration, Vec2 position);
/// Moves that run at the same time add up.
Action moveBy(double duration, Vec2 offset);
Action place(Vec2 position);
Action scaleTo(double duration, float scale);
Action scaleTo(double duration, float scaleX, float scaleY);
Action rotateTo(double duration, float degrees);
Action rotateBy(double duration, float degrees);
Action fadeTo(double duration, std::uint8_t opacity);
Action fadeIn(double duration);
Action fadeOut(double duration);
Action delay(double duration);
Action call(const std::function<void()>& function);
/// Shows the frames in turn; for sprites only.
Action animate(const std::vector<std::string>& frames, double secondsPerFrame);

/// One after another; time left over from a step goes to the next.
Action sequence(std::vector<Action> steps);
/// All at once, until the longest ends.
Action spawn(const std::vector<Action>& parts);
Action repeatForever(Action action);

/// t^rate
Action easeIn(const Action& action, double rate);
/// t^(1/rate)
Action easeOut(const Action& action, double rate);
/// Draws back a little before it sets off.
Action easeBackIn(const Action& action);
/// Overshoots a little before it settles.
Action easeBackOut(const Action& action);

}  // namespace actions
}  // namespace engine
