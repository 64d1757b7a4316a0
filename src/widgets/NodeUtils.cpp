/*
 * Scales nodes to a wanted size, finds the sprite under a point, tests two sprites for overlap and
 * builds the bounce of a changing number.
 */
#include "widgets/NodeUtils.h"

#include <algorithm>
#include <cmath>

namespace tavicard {

void NodeUtils::scaleToPixel(Node& node, Size size) {
    // Fractions are dropped: a node 100.6 wide, scaled to 50, gets 0.5. The test below also keeps
    // a zero side from being divided by.
    const float width = std::trunc(node.contentSize().width);
    const float height = std::trunc(node.contentSize().height);
    if (width >= 1 && height >= 1) node.setScale(size.width / width, size.height / height);
}

Sprite* NodeUtils::getHitSprite(std::span<Sprite* const> sprites, Vec2 point) {
    const auto hit = std::ranges::find_if(sprites, [point](const Sprite* sprite) {
        return sprite->isVisible() && sprite->boundingBox().contains(point);
    });
    return hit == sprites.end() ? nullptr : *hit;
}

bool NodeUtils::isIntersect(const Sprite& a, const Sprite& b) {
    return Rect{a.position(), a.contentSize()}.intersects({b.position(), b.contentSize()});
}

Action bounce(const std::function<void()>& atPeak) {
    using namespace actions;
    // The new number is written at 1.5 times the height. The node ends at scale 1, whatever its
    // scale was before.
    return sequence({scaleTo(0.1, 1, 1.5F), call(atPeak), scaleTo(0.1, 1)});
}

}  // namespace tavicard
