#pragma once

#include <span>

#include "widgets/EngineNames.h"

namespace tavicard {

class NodeUtils {
public:
    NodeUtils() = delete;

    /// Scales the node to appear that large. One without a size stays as it is.
    static void scaleToPixel(Node& node, Size size);
    /// The first visible sprite under a point in their parent's coordinates, or null.
    static Sprite* getHitSprite(std::span<Sprite* const> sprites, Vec2 point);
    /// Takes positions as lower-left corners, and ignores scale.
    static bool isIntersect(const Sprite& a, const Sprite& b);
};

/// The vertical bounce of a number that changes; `atPeak` writes the new one.
Action bounce(const std::function<void()>& atPeak);

}  // namespace tavicard
