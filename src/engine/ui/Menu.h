#pragma once

#include "engine/ui/MenuItem.h"

namespace engine {

using MenuItems = std::vector<std::shared_ptr<MenuItem>>;

/// Buttons that lie around the menu's position. It takes a touch only on an enabled, visible item;
/// opacity does not count.
class Menu : public Node {
public:
    explicit Menu(const MenuItems& items);

    /// Centres the items in a row, by their scaled sizes. Hidden items keep their places.
    void alignHorizontally(float gap) { align({1, 0}, gap); }
    /// The same in a column, the first item on top.
    void alignVertically(float gap) { align({0, -1}, gap); }

protected:
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onTouchCancelled() override;

private:
    void align(Vec2 direction, float gap);
    std::shared_ptr<MenuItem> itemAt(Vec2 point) const;

    std::shared_ptr<MenuItem> held_;
};

}  // namespace engine
