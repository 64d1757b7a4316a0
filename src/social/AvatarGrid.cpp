/*
 * Lays out one panel of avatar toggles, each with a plain face, a lit face and a lock sprite. The
 * constructor builds the cells and keeps pointers to their parts in `cells_`; `refresh` then sets
 * every light and lock from the chosen index and the player's unlocks. It has to follow
 * construction and any change of either.
 */
#include "social/AvatarGrid.h"

#include <algorithm>

#include <fmt/core.h>

#include "social/AvatarUnlocks.h"
#include "widgets/AvatarSprite.h"
#include "widgets/NodeUtils.h"

namespace tavicard {

namespace {

constexpr int kColumns = 3;
constexpr float kSide = 140;
constexpr Vec2 kFirstCell{-140, 300};
constexpr Vec2 kLockOffset{55, -50};

// Places run left to right, then down. Place 4 is row 1, column 1, so its centre is {-140 + 140,
// 300 - 140} = {0, 160}.
Vec2 centreOf(int place) {
    const int row = place / kColumns;
    const int column = place % kColumns;
    return kFirstCell + Vec2{kSide * static_cast<float>(column), -kSide * static_cast<float>(row)};
}

std::shared_ptr<MenuItem> makeFace(int index, const char* suffix) {
    const auto picture = make<Sprite>(fmt::format("avatar{}{}.png", index, suffix));
    return make<engine::MenuItemSprite>(picture, nullptr, nullptr, nullptr);
}

}  // namespace

AvatarGrid::AvatarGrid(int firstIndex, const std::function<void(int)>& onPress) {
    loadSheets(PixelFormat::RGB565, {"avatars", "avatars_on"});
    loadSheets(PixelFormat::RGBA4444, {"profile"});
    MenuItems items;
    // The last panel may be short: with 70 avatars, a grid from 60 on ends at 70, not 75, and has
    // ten cells.
    const int end = std::min(firstIndex + kCapacity, AvatarSprite::kBuiltInCount);
    for (int index = firstIndex; index < end; ++index) {
        const auto toggle =
            make<engine::MenuItemToggle>(MenuItems{makeFace(index, ""), makeFace(index, "_on")},
                                         [onPress, index](Node*) { onPress(index); });
        // The place counts from the panel's first avatar: with `firstIndex` 15, avatar 19 takes
        // place 4.
        const Vec2 centre = centreOf(index - firstIndex);
        toggle->setPosition(centre);
        NodeUtils::scaleToPixel(*toggle, {kSide, kSide});
        items.push_back(toggle);
        cells_.push_back(
            {index, toggle.get(), addScaledSprite("lock.png", {40, 40}, centre + kLockOffset, 1)});
    }
    addChild(make<Menu>(items), {});
}

void AvatarGrid::refresh(int chosenIndex) {
    for (const auto& [index, toggle, lock] : cells_) {
        // 1 picks the "_on" face, the second one given to the toggle.
        toggle->setSelectedIndex(index == chosenIndex ? 1 : 0);
        lock->setVisible(isAvatarLocked(index));
    }
}

}  // namespace tavicard
