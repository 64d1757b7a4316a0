#pragma once

#include "widgets/Assets.h"
#include "widgets/Button.h"
#include "widgets/Style.h"

namespace tavicard {

/// The part of the design that the player sees, measured from its centre.
Rect visibleArea();
/// The largest scale, up to 1, at which something centred of that size is seen whole.
float scaleToFit(Size size);

/// The base of screens, popups, bars and rows. A widget's origin is its centre, so all that it
/// holds is placed by its offset from there. Its opacity reaches its children.
///
/// The `add` functions answer the new child, which lives as long as it stays in the widget.
class Widget : public Node {
public:
    Widget() { setCascadeOpacity(true); }

    Sprite* addSprite(const std::string& frame, Vec2 at, int z = 0);
    Sprite* addScaledSprite(const std::string& frame, Size size, Vec2 at, int z = 0);
    Label* addLabel(std::string text, const LabelStyle& style, Vec2 at, int z = 0);

    /// A button in a menu of its own.
    Button* addButton(ButtonStyle style, PressHandler handler, Vec2 at, int z = 0);
    /// A menu of items side by side.
    Menu* addRow(const MenuItems& items, float gap, Vec2 at, int z = 0);
    /// A menu of items from top to bottom.
    Menu* addColumn(const MenuItems& items, float gap, Vec2 at, int z = 0);

    /// The line along the bottom of a list row.
    Sprite* addDivider();
};

}  // namespace tavicard
