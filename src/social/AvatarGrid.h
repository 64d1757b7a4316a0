#pragma once

#include <functional>
#include <vector>

#include "widgets/Widget.h"

namespace tavicard {

/// A panel's worth of built-in avatars to choose from, three to a row. It plays no click.
class AvatarGrid : public Widget {
public:
    static constexpr int kCapacity = 15;

    /// Holds the avatars from `firstIndex` on, as far as there are any. A pressed cell changes its
    /// light until the next `refresh`.
    AvatarGrid(int firstIndex, const std::function<void(int index)>& onPress);

    /// Lights that avatar alone, if it is here, and shows a lock on each that is locked.
    void refresh(int chosenIndex);

private:
    struct Cell {
        int index;
        engine::MenuItemToggle* toggle;
        Sprite* lock;
    };

    std::vector<Cell> cells_;
};

}  // namespace tavicard
