/*
 * Builds actions out of a duration, a function that starts a player for a run, and a way to make
 * the reverse. A player is called with the seconds since its own start and sets the node to match.
 * `tween` makes the simple actions, `ease` bends the time of another, `inTurn` drives sequences
 * and repeats, and `spawn` plays its parts side by side.
 */
#include "engine/scene/Action.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/gfx/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace engine::actions {
namespace {

using Player = Action::Player;
using Run = Action::Run;

/// `begin` gets the node and answers a function of the progress, which an ease may take a little
/// below 0 or above 1.
template <class Begin>
Action tween(double duration, Begin begin, std::function<Action()> reversed = {}) {
    // `begin` runs when the action starts, not when it is made, so a tween sets out from wherever
    // the node is by then.
    const auto start = [=](Run& run) -> Player {
        return [duration, apply = begin(run.node)](double seconds) mutable {
            // Without a duration the first call goes straight to the end, which also avoids a
            // division by zero.
            apply(duration > 0 ? static_cast<float>(seconds / duration) : 1.F);
        };
    };
    return {duration, start, std::move(reversed)};
}

template <class Value>
Value between(Value from, Value to, float progress) {
    // The end is answered as given, since the sum could miss it by a rounding error.
    return progress == 1 ? to : from + (to - from) * progress;
}

std::vector<Action> eachReversed(std::vector<Action> list) {
    // Reverses each action but not their order; `sequence` hands over its list already turned
    // round.
    for (Action& action : list) action = action.reversed();
    return list;
}

using Curve = std::function<double(double)>;

Action ease(const Action& inner, const Curve& curve) {
    const auto start = [=](Run& run) -> Player {
        return [curve, duration = inner.duration, play = inner.start(run)](double seconds) {
            // From the end on, the inner action gets its exact duration whatever the curve gives,
            // and a duration of 0 is never divided by.
            play(seconds >= duration ? duration : duration * curve(seconds / duration));
        };
    };
    const auto reversed = [=] {
        // The same curve run backwards: squaring gives 0.0625 at 0.25, and its reverse gives 1 -
        // 0.75 * 0.75 = 0.4375.
        return ease(inner.reversed(), [curve](double t) { return 1 - curve(1 - t); });
    };
    return {inner.duration, start, reversed};
}

double backIn(double t) {
    constexpr double kOvershoot = 1.70158;
    // Dips below 0 before it rises to 1: at 0.5 it is about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// Plays steps one after another; `next` answers null when there are no more.
Player inTurn(Run& run, std::function<const Action*()> next) {
    const Action* first = next();
    return [&run, next = std::move(next), step = first, play = Player(),
            stepStart = 0.0](double seconds) mutable {
        // One late frame may finish several steps. With steps of 1 and 2 seconds, a first call at
        // 3.5 plays the first to 1, then the second to 2. `stopped` is looked at each time round
        // because a step may end the run.
        while (step && !run.stopped) {
            // A step starts only when its turn comes, and so from the state that the one before
            // has left.
            if (!play) play = step->start(run);
            const double elapsed = std::max(seconds - stepStart, 0.0);
            if (!step->isOverAfter(elapsed)) return play(elapsed);
            std::exchange(play, nullptr)(step->duration);
            // Adding the duration, not the frame's time, hands what is left of a frame to the next
            // step, so no delay builds up.
            stepStart += step->duration;
            step = next();
        }
    };
}

}  // namespace

Action moveTo(double duration, Vec2 position) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            node.setPosition(between(from, position, t));
        };
    });
}

Action moveBy(double duration, Vec2 offset) {
    const auto begin = [=](Node& node) {
        return [=, &node, from = node.position(), last = node.position()](float t) mutable {
            // Whatever else has moved the node since the last call is added to the start, so moves
            // can overlap. With an offset of 10 the node is at 5 halfway; if something pushes it
            // to 8, it ends at 13.
            from = from + (node.position() - last);
            last = from + offset * t;
            node.setPosition(last);
        };
    };
    return tween(duration, begin, [=] { return moveBy(duration, -offset); });
}

Action place(Vec2 position) {
    return moveTo(0, position);
}

Action scaleTo(double duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(double duration, float scaleX, float scaleY) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.scale()](float t) {
            node.setScale(between(from.x, scaleX, t), between(from.y, scaleY, t));
        };
    });
}

Action rotateTo(double duration, float degrees) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.rotation()](float t) {
            node.setRotation(between(from, degrees, t));
        };
    });
}

Action rotateBy(double duration, float degrees) {
    const auto begin = [=](Node& node) {
        return
            [=, &node, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
    };
    return tween(duration, begin, [=] { return rotateBy(duration, -degrees); });
}

Action fadeTo(double duration, std::uint8_t opacity) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.opacity()](float t) {
            // An ease may take `t` outside 0 to 1, and the opacity would then not fit its 8 bits.
            const float value = between<float>(from, opacity, std::clamp(t, 0.F, 1.F));
            node.setOpacity(static_cast<std::uint8_t>(value));
        };
    });
}

Action fadeIn(double duration) {
    return fadeTo(duration, 255);
}

Action fadeOut(double duration) {
    return fadeTo(duration, 0);
}

Action delay(double duration) {
    return tween(
        duration, [](Node&) { return [](float) {}; }, [=] { return delay(duration); });
}

Action call(const std::function<void()>& function) {
    // The reverse is the same call, so a sequence that holds one can be reversed.
    return tween(
        0, [=](Node&) { return [=](float) { function(); }; }, [=] { return call(function); });
}

Action animate(const std::vector<std::string>& frames, double secondsPerFrame) {
    std::vector<Action> steps;
    for (const std::string& name : frames) {
        // The frames are looked up when the action is made, not while it plays.
        const SpriteFrame frame = SpriteFrameCache::getInstance().frame(name);
        steps.push_back(tween(secondsPerFrame, [frame](Node& node) {
            // The picture changes as the step starts, and the rest of the step only waits. A node
            // that is not a `Sprite` makes the cast throw `std::bad_cast`.
            dynamic_cast<Sprite&>(node).setSpriteFrame(frame);
            return [](float) {};
        }));
    }
    return sequence(std::move(steps));
}

Action sequence(std::vector<Action> steps) {
    // `inTurn` holds pointers into this list, so every player shares its ownership. The index
    // belongs to the player, which lets one action be started many times.
    const auto list = std::make_shared<const std::vector<Action>>(std::move(steps));
    double duration = 0;
    for (const Action& step : *list) duration += step.duration;

    const auto start = [list](Run& run) {
        return inTurn(run, [list, index = std::size_t{0}]() mutable {
            return index < list->size() ? &(*list)[index++] : nullptr;
        });
    };
    const auto reversed = [list] { return sequence(eachReversed({list->rbegin(), list->rend()})); };
    return {duration, start, reversed};
}

Action spawn(const std::vector<Action>& parts) {
    double duration = 0;
    for (const Action& part : parts) duration = std::max(duration, part.duration);

    const auto start = [=](Run& run) -> Player {
        // A part that ends early goes into a sequence, which leaves it alone once it is over.
        std::vector<Player> players;
        players.reserve(parts.size());
        for (const Action& part : parts)
            players.push_back(part.duration < duration ? sequence({part}).start(run)
                                                       : part.start(run));
        return [&run, players](double seconds) {
            // Any part may stop the run, and those after it must then not play.
            for (const Player& play : players)
                if (!run.stopped) play(seconds);
        };
    };
    return {duration, start, [=] { return spawn(eachReversed(parts)); }};
}

Action repeatForever(Action action) {
    const auto once = std::make_shared<const Action>(std::move(action));
    const auto start = [once](Run& run) {
        // An action that is over at once would keep the loop in `inTurn` going for ever within one
        // frame, so it is not played at all.
        return inTurn(run, [once] { return once->isOverAfter(0) ? nullptr : once.get(); });
    };
    // The endless duration carries over to a sequence or spawn that holds this action, through
    // their sum or maximum.
    return {std::numeric_limits<double>::infinity(), start,
            [once] { return repeatForever(once->reversed()); }};
}

Action easeIn(const Action& action, double rate) {
    return ease(action, [rate](double t) { return std::pow(t, rate); });
}

Action easeOut(const Action& action, double rate) {
    // The inverse power starts fast and ends slowly: at a rate of 2, a quarter of the time gives
    // half the progress.
    return easeIn(action, 1 / rate);
}

Action easeBackIn(const Action& action) {
    return ease(action, backIn);
}

Action easeBackOut(const Action& action) {
    // `backIn` turned round, so it passes the goal and comes back: about 1.088 at 0.5.
    return ease(action, [](double t) { return 1 - backIn(1 - t); });
}

}  // namespace engine::actions
