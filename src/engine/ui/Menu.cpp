/*
 * Arranges its child items and leads each touch to one of them. The item found when the touch
 * begins stays held until it ends or is cancelled, and no other item reacts in between.
 */
#include "engine/ui/Menu.h"

#include <utility>

namespace engine {

Menu::Menu(const MenuItems& items) {
    setCascadeOpacity(true);
    for (const auto& item : items) addChild(item, item->position());
}

void Menu::align(Vec2 direction, float gap) {
    const auto extent = [direction](const Node& item) {
        const Size size = item.boundingBox().size;
        return direction.x != 0 ? size.width : size.height;
    };
    // Starting at minus one gap offsets the gap added after the last item. Items of 100 and 50
    // with a gap of 10 total 160, so their centres lie at -30 and 55.
    float total = -gap;
    for (const auto& item : children()) total += extent(*item) + gap;

    float edge = -total / 2;
    for (const auto& item : children()) {
        item->setPosition(direction * (edge + extent(*item) / 2));
        edge += extent(*item) + gap;
    }
}

std::shared_ptr<MenuItem> Menu::itemAt(Vec2 point) const {
    for (const auto& child : children()) {
        auto item = std::dynamic_pointer_cast<MenuItem>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsScreenPoint(point))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Vec2 point) {
    held_ = itemAt(point);
    if (held_) held_->setPressed(true);
    return held_ != nullptr;
}

void Menu::onTouchMoved(Vec2 point) {
    if (held_) held_->setPressed(itemAt(point) == held_);
}

void Menu::onTouchEnded(Vec2 point) {
    // Cancelling clears `held_`, so the item is copied first; the copy also keeps it alive while
    // its handler runs.
    const auto item = held_;
    onTouchCancelled();
    if (item && item == itemAt(point)) item->activate();
}

void Menu::onTouchCancelled() {
    if (const auto item = std::exchange(held_, nullptr)) item->setPressed(false);
}

}  // namespace engine
