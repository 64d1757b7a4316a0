/*
 * Shows the newest results in a fixed row of five icons, which fills from the left until it is
 * full.
 */
#include "modes/ResultIcons.h"

#include <algorithm>
#include <utility>

namespace tavicard {

ResultIcons::ResultIcons() {
    float x = -150;
    for (Sprite*& icon : icons_) {
        icon = addScaledSprite("right.png", {85, 85}, {x, 0});
        x += 75;
    }
    show({});
}

void ResultIcons::show(const std::vector<bool>& results) {
    // The oldest result that still fits: 8 results start at 8 - 5 = 3, and 2 results start at 0
    // and leave three icons transparent.
    std::size_t next = results.size() - std::min(results.size(), icons_.size());
    for (Sprite* icon : icons_) {
        if (next < results.size())
            icon->setSpriteFrame(results[next++] ? "right.png" : "wrong.png");
        else
            icon->setSpriteFrame("right_wrong_transparent.png");
    }
}

void ResultIcons::setHidden(bool hidden) {
    // Repeating the current state must not restart a fade that is under way.
    if (std::exchange(hidden_, hidden) == hidden) return;
    for (Sprite* icon : icons_) {
        icon->stopAllActions();
        icon->setOpacity(0);
        if (!hidden) icon->runAction(actions::easeIn(actions::fadeIn(1), 10));
    }
}

}  // namespace tavicard
