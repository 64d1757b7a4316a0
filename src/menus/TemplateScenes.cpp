/*
 * Builds a screen from a picture, a close button in the bottom right corner and a greeting at the
 * top.
 */
#include "menus/TemplateScenes.h"

#include "engine/scene/Director.h"

namespace tavicard {

bool TemplateScene::init() {
    const Rect area = visibleArea();
    if (const auto picture = Sprite::fromFile("HelloWorld.png")) addChild(picture, {});

    const auto close = engine::MenuItemSprite::fromFiles("CloseNormal.png", "CloseSelected.png",
                                                         [](Node*) { engine::director().end(); });
    // Half the size keeps the button inside the corner: one 40 wide goes 20 in from the right
    // edge.
    const Vec2 half = close->contentSize().centre();
    addRow({close}, 0, {area.right() - half.x, area.bottom() + half.y}, 1);

    Label* greeting = addLabel(
        "Hello World", {.font = "fonts/Marker Felt.ttf", .size = 24, .shadow = false}, {}, 1);
    greeting->setPosition({0, area.top() - greeting->contentSize().height});
    return true;
}

}  // namespace tavicard
