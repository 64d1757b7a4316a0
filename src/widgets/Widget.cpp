/*
 * Builds the children of a widget and measures how much of the design is seen. The longer `add`
 * functions rest on the shorter ones: a scaled sprite is a sprite resized afterwards, and a lone
 * button is a row of one item.
 */
#include "widgets/Widget.h"

#include <algorithm>

#include "widgets/NodeUtils.h"

namespace tavicard {

Rect visibleArea() {
    const Size size = engine::visibleRect().size;
    // Half the size to either side of zero: 640 by 960 would run from -320 to 320 and from -480 to
    // 480.
    return {-size.centre(), size};
}

float scaleToFit(Size size) {
    const Size screen = visibleArea().size;
    // The tighter side decides, and 1 keeps small things from growing: 800 wide on a 640 wide
    // screen gives 0.8.
    return std::min({1.F, screen.width / size.width, screen.height / size.height});
}

Sprite* Widget::addSprite(const std::string& frame, Vec2 at, int z) {
    return addChild(make<Sprite>(frame), at, z);
}

Sprite* Widget::addScaledSprite(const std::string& frame, Size size, Vec2 at, int z) {
    Sprite* sprite = addSprite(frame, at, z);
    NodeUtils::scaleToPixel(*sprite, size);
    return sprite;
}

Label* Widget::addLabel(std::string text, const LabelStyle& style, Vec2 at, int z) {
    return addChild(make<Label>(std::move(text), style), at, z);
}

Button* Widget::addButton(ButtonStyle style, PressHandler handler, Vec2 at, int z) {
    const auto button = makeButton(std::move(style), std::move(handler));
    addRow({button}, 0, at, z);
    // The pointer outlives the local owner because the menu holds the button.
    return button.get();
}

Menu* Widget::addRow(const MenuItems& items, float gap, Vec2 at, int z) {
    Menu* menu = addChild(make<Menu>(items), at, z);
    menu->alignHorizontally(gap);
    return menu;
}

Menu* Widget::addColumn(const MenuItems& items, float gap, Vec2 at, int z) {
    Menu* menu = addChild(make<Menu>(items), at, z);
    menu->alignVertically(gap);
    return menu;
}

Sprite* Widget::addDivider() {
    constexpr float kThickness = 3;
    // The centre lies at (3 - 110) / 2 = -53.5, so the line covers -55 to -52 and ends exactly on
    // the row's edge.
    return addScaledSprite("bar.png", {kListRow.width, kThickness},
                           {0, (kThickness - kListRow.height) / 2});
}

}  // namespace tavicard
