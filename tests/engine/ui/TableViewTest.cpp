/*
 * Scrolls, drags and taps a long list whose rows are created by one callback and filled by
 * another. The list asks for the count through a callback as well, so a test changes the number
 * and then calls reloadData(). Presses on row buttons and touches on the rows themselves are
 * recorded apart, which shows who received a tap.
 */
#include <gmock/gmock.h>

#include "engine/ui/Menu.h"
#include "engine/ui/TableView.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// A view of 400 x 350 at (0, 200). Its rows are 100 high, each with a button in the middle.
class TableViewTest : public support::SceneTest {
protected:
    std::shared_ptr<Node> makeRow() {
        // The button's parent is the menu that serves as the row, and its tag is set whenever the
        // row is filled, so a reused row reports its current index.
        const auto onPress = [this](Node* item) { pressed.push_back(item->parent()->tag()); };
        return make<Menu>(MenuItems{
            make<MenuItemSprite>(make<Sprite>("yes_button_off.png"), nullptr, nullptr, onPress)});
    }

    std::size_t count = 100'000;
    std::vector<int> pressed;
    std::vector<std::size_t> touched;
    // Declared last, because its callbacks use the members above, which have to exist when the
    // list is built.
    TableView* list = scene->addChild(
        make<TableView>(
            Size{400, 350}, 100.F,
            TableView::Source{[this] { return count; }, [this] { return makeRow(); },
                              [](Node& row, std::size_t i) { row.setTag(static_cast<int>(i)); },
                              [this](std::size_t i) { touched.push_back(i); }}),
        {0, 200});
};

TEST_F(TableViewTest, ReusesAScreenfulOfRowsForAnyNumber) {
    for (double offset = 0; offset < 3000; offset += 37) list->scrollTo(offset);
    list->scrollTo(1e9);
    // A height of 350 can touch five rows of 100 at most, two of them cut off. The count must stay
    // there after all that scrolling and the jump past the end, which stops at the last row.
    EXPECT_EQ(list->children().size(), 5);
    EXPECT_EQ(list->rowAt(0), nullptr);
    EXPECT_EQ(list->rowAt(99'999)->tag(), 99'999);
    EXPECT_EQ(list->rowAt(99'999)->position(), (Vec2{200, 50}));

    count = 2;
    list->reloadData();
    EXPECT_EQ(list->rowAt(0)->position(), (Vec2{200, 300}));
    // Two rows fill the view from its top, so on the screen they cover 550 down to 350. The first
    // tap hits row 1, and the other two fall on empty space. The last one is where the button of a
    // third row would be, so a stale row would show itself.
    tap({20, 400});
    tap({20, 300});
    tap({200, 300});
    EXPECT_THAT(touched, ElementsAre(1));
    EXPECT_THAT(pressed, ElementsAre());
}

TEST_F(TableViewTest, ClipsTouchesAndADragCancelsThePressUnderIt) {
    // Row 3 is centred on the lower edge of the view, at 200, so half of its button lies outside.
    tap({200, 210});
    tap({200, 190});  // The same button, where it is cut off.
    EXPECT_THAT(pressed, ElementsAre(3));

    input().touchBegan({200, 400});
    // Thirty is far enough to count as a drag, so neither the button nor the row below the finger
    // may report the touch.
    input().touchMoved({200, 430});
    input().touchEnded({200, 430});
    EXPECT_EQ(list->scrollOffset(), 30);
    EXPECT_THAT(pressed, ElementsAre(3));
    EXPECT_THAT(touched, ElementsAre());
}

TEST_F(TableViewTest, CoastsAfterAThrowAndFollowsTheWheel) {
    input().touchBegan({20, 220});
    for (float y = 260; y <= 420; y += 40) {
        input().touchMoved({20, y});
        // A step after each move lets time pass between them, so the drag has a speed to throw
        // with.
        step();
    }
    input().touchEnded({20, 420});
    runFrames(300);
    const double rest = list->scrollOffset();
    // The finger moved just 200, so the rest of the way was coasted.
    EXPECT_GT(rest, 500);
    runFrames(10);
    EXPECT_EQ(list->scrollOffset(), rest);

    input().wheel({20, 300}, 2);
    // This point lies to the right of the view, which ends at 400, so just the first turn of the
    // wheel counts.
    input().wheel({500, 300}, 2);
    EXPECT_DOUBLE_EQ(list->scrollOffset(), rest - 200);
}

}  // namespace
}  // namespace engine
