/*
 * Presses menu items through simulated touches and checks which of them fire, and where a menu
 * places them. The handlers append to one list, so a test can compare the order of presses and see
 * that nothing else fired.
 */
#include <gmock/gmock.h>

#include "engine/ui/Menu.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class MenuTest : public support::SceneTest {
protected:
    /// 82 x 82.
    std::shared_ptr<MenuItemSprite> item(int tag) {
        // The handler is given the item itself and records its tag, so the tag has to tell items
        // apart.
        auto made = make<MenuItemSprite>(make<Sprite>("yes_button_off.png"),
                                         make<Sprite>("yes_button_on.png"), nullptr,
                                         [this](Node* node) { pressed.push_back(node->tag()); });
        made->setTag(tag);
        return made;
    }

    std::vector<int> pressed;
};

TEST_F(MenuTest, AlignsByScaledSizesAndKeepsThePlaceOfHiddenItems) {
    const MenuItems items{item(0), item(1), item(2)};
    items[0]->setScale(2);
    items[1]->setVisible(false);
    Menu* menu = scene->addChild(make<Menu>(items), {});

    // The widths are 164, 82 and 82, as the first item is doubled, and two gaps of 10 make 348.
    // Starting at -174, the centres fall at -92, 51 and 133, with the hidden item still holding
    // its place. Vertically the first item is on top, at 174 - 82 = 92.
    menu->alignHorizontally(10);
    EXPECT_EQ(items[0]->position(), (Vec2{-92, 0}));
    EXPECT_EQ(items[2]->position(), (Vec2{133, 0}));
    menu->alignVertically(10);
    EXPECT_EQ(items[0]->position(), (Vec2{0, 92}));
}

TEST_F(MenuTest, AnItemIsLitWhileHeldAndFiresOnlyOnReleaseInside) {
    const auto button = item(1);
    scene->addChild(make<Menu>(MenuItems{button}), {100, 100});

    input().touchBegan({100, 100});
    EXPECT_TRUE(button->selectedImage()->isVisible());
    input().touchMoved({200, 100});
    EXPECT_FALSE(button->selectedImage()->isVisible());
    input().touchEnded({200, 100});
    // A touch that began outside must not fire when it ends on the item.
    input().touchBegan({200, 100});
    input().touchEnded({100, 100});
    EXPECT_THAT(pressed, ElementsAre());

    // Just inside the corner: the item reaches 41 from its centre, so to 141 and down to 59.
    tap({140, 60});
    EXPECT_THAT(pressed, ElementsAre(1));
}

TEST_F(MenuTest, OnlyEnabledVisibleItemsTakeATouchWhateverTheirOpacity) {
    scene->addChild(make<Menu>(MenuItems{item(0)}), {100, 100});
    const auto upper = item(1);
    Node* holder = scene->addChild(make<Node>(), {});
    holder->addChild(make<Menu>(MenuItems{upper}), {100, 100})->setOpacity(0);

    // The upper item wins although its menu is fully transparent. Once it is disabled, or its
    // holder hidden, the same touch falls through to item 0.
    tap({100, 100});
    upper->setEnabled(false);
    tap({100, 100});
    upper->setEnabled(true);
    holder->setVisible(false);
    tap({100, 100});
    EXPECT_THAT(pressed, ElementsAre(1, 0, 0));

    holder->setVisible(true);
    input().touchBegan({100, 100});
    // Forbidding touches in the middle of a press cancels it, and the release does not pass to the
    // item below either.
    holder->setChildrenTouchable(false);
    input().touchEnded({100, 100});
    EXPECT_EQ(pressed.size(), 3);
}

TEST_F(MenuTest, AToggleSwitchesBeforeItsHandlerRuns) {
    // The handler gets the toggle, not the item shown. It starts at index 0, so reading 1 at the
    // first tap proves that the switch came first.
    const auto toggle = make<MenuItemToggle>(MenuItems{item(7), item(8)}, [this](Node* node) {
        pressed.push_back(static_cast<int>(static_cast<MenuItemToggle*>(node)->selectedIndex()));
    });
    scene->addChild(make<Menu>(MenuItems{toggle}), {100, 100});
    tap({100, 100});
    tap({100, 100});
    EXPECT_THAT(pressed, ElementsAre(1, 0));
}

}  // namespace
}  // namespace engine
