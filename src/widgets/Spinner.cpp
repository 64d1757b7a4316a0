/*
 * Runs an endless frame animation on one sprite, whose pointer doubles as the shown state.
 */
#include "widgets/Spinner.h"

#include <utility>

namespace tavicard {
namespace {

constexpr int kFrameCount = 23;
constexpr double kSecondsPerFrame = 0.04347;  // One turn a second.

}  // namespace

void Spinner::show() {
    if (sprite_) return;
    const auto frames = numberedFrames(style_.frames, kFrameCount);
    // Starts on the last frame, the one that precedes the first in the cycle.
    sprite_ = owner_.addSprite(frames.back(), style_.position, style_.z);
    sprite_->runAction(actions::repeatForever(actions::animate(frames, kSecondsPerFrame)));
}

void Spinner::hide() {
    // Clears the pointer too, so that a later show() adds a new sprite.
    if (sprite_) std::exchange(sprite_, nullptr)->removeFromParent();
}

}  // namespace tavicard
