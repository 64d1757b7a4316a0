/*
 * Checks how popups are opened, scaled, dimmed behind and closed, and how the waiting spinner
 * behaves. Popups go through the stage's presenter under a tag, which stays taken until the popup
 * is gone. Several tests look at the moments in the middle of an animation, so the lengths of
 * their waits matter.
 */
#include <algorithm>

#include "engine/gfx/TextureCache.h"
#include "support/WidgetTest.h"
#include "widgets/Spinner.h"

namespace tavicard {
namespace {

using Close = PopupPresenter::Close;

class PopupPresenterTest : public support::WidgetTest {
protected:
    static PopupPresenter& popups() { return stage().popups(); }
    // Looks for a visible colour layer directly on the stage, since that is what darkens the
    // screen behind a popup.
    static bool isDimmed() {
        return std::ranges::any_of(stage().children(), [](const auto& child) {
            return dynamic_cast<LayerColor*>(child.get()) && child->isVisible();
        });
    }
};

TEST_F(PopupPresenterTest, PopsInToTheScreensShapeAndOnlyThenDims) {
    // At 0.9 the title's tab would be cut off on the first shape, as at 0.9 and 0.95 on the last
    // two.
    for (const auto& [screen, scale] : {std::pair{Size{500, 700}, 0.892F},
                                        {{500, 800}, 1},
                                        {{500, 950}, 0.95F},
                                        {support::kSquatScreen, 0.850F},
                                        {support::kTallScreen, 0.843F}}) {
        launchToStage(screen);
        const Popup* popup = popups().tell(1, "");
        // The popup grows from nothing. The dimming must still be absent after 0.45 seconds and
        // present after 0.55.
        EXPECT_EQ(popup->scale().x, 0);
        wait(0.45);
        EXPECT_FALSE(isDimmed());
        wait(0.1);
        EXPECT_TRUE(isDimmed());
        EXPECT_NEAR(popup->scale().x, scale, 0.001);
    }
}

// The frame of most popups: the title's tab stands above the panel.
class FramedPopup : public Popup {
public:
    bool init() override {
        loadSheets(PixelFormat::RGBA4444, {"popup"});
        addTitle("results_title.png");
        addPanel();
        addNextButton();
        return true;
    }
};

TEST_F(PopupPresenterTest, AFittedPopupIsSeenWholeOnEveryShape) {
    for (const Size screen : {support::kSquatScreen, support::kUsualScreen, support::kTallScreen}) {
        SCOPED_TRACE(screen.width);
        launchToStage(screen);
        const Popup* popup = popups().open<FramedPopup>(1, popups().closer());
        // The parts can be measured only at full size, so the opening has to finish first.
        settle();
        const Rect seen = engine::visibleRect();
        for (const auto& part : popup->children()) {
            // Carries the part's own box over to the screen, with all scaling included. If two
            // opposite corners are inside the visible rectangle, the whole box is.
            const Rect drawn = part->toScreen().bounds({{}, part->contentSize()});
            EXPECT_TRUE(seen.contains(drawn.origin) && seen.contains({drawn.right(), drawn.top()}))
                << drawn.left() << ", " << drawn.bottom() << " to " << drawn.right() << ", "
                << drawn.top();
        }
    }
}

TEST_F(PopupPresenterTest, APopupOverAPopupKeepsItsFullSize) {
    launchToStage(support::kSquatScreen);
    // On this same squat screen a popup over the stage shrinks to 0.850, while one over another
    // popup must stay at 1.
    PopupPresenter inner(show(make<Popup>()), PopupPresenter::Over::Popup);
    const Popup* popup = inner.tell(1, "");
    settle();
    EXPECT_FLOAT_EQ(popup->scale().x, 1);
}

TEST_F(PopupPresenterTest, AClosingPopupTakesNoPressButStillBlocksTheScreenAndItsTag) {
    int answers = 0;
    int pressesBelow = 0;
    // This button lies below the popup and would count any press that the popup lets through.
    stage().addButton(
        {"next_button"}, [&](Node*) { ++pressesBelow; }, Popup::kButtonRow);
    popups().tell(1, "Take it", [&] { ++answers; });
    settle();

    press("back_button");
    // The first press started the closing, so this one must give neither a second answer nor a
    // second sound.
    press("back_button");
    wait(0.4);
    press("next_button");
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(driver().takeSounds().size(), 1);
    EXPECT_EQ(pressesBelow, 0);
    // Until the closing has ended, tag 1 is still taken and a new popup under it is refused with
    // nullptr.
    EXPECT_EQ(popups().tell(1, "Another"), nullptr);

    settle();
    press("next_button");
    EXPECT_EQ(pressesBelow, 1);
    EXPECT_NE(popups().tell(1, "Another"), nullptr);
}

TEST_F(PopupPresenterTest, EachKindOfCloseLeavesItsOwnTraces) {
    const struct Case {
        Close close;
        bool goneAtOnce, dimmed;
        std::string events;
    } cases[] = {
        {Close::Animated, false, false, "closing closed"},
        {Close::AtOnce, true, true, "closing"},
        {Close::AtOnceUndimmed, true, false, "closing"},
    };
    std::string events;
    // Closing sets the text and closed adds to it, so the result also proves the order of the two
    // calls.
    popups().onClosing = [&] { events = "closing"; };
    popups().onClosed = [&] { events += " closed"; };
    for (const Case& test : cases) {
        events.clear();
        Popup* popup = popups().tell(1, "");
        settle();
        popups().closeLayer(*popup, test.close);
        // Must be checked before settling: an animated close keeps the tag for a while, and the
        // other two free it at once.
        EXPECT_EQ(popups().isOpen(1), !test.goneAtOnce);
        settle();
        EXPECT_FALSE(popups().isOpen(1));
        // Closing at once leaves the screen dimmed unless the undimmed kind is asked for. Only the
        // animated kind reports closed as well.
        EXPECT_EQ(isDimmed(), test.dimmed);
        EXPECT_EQ(events, test.events);
        EXPECT_FALSE(engine::TextureCache::getInstance().holds("popup.pvr.ccz"));
    }
}

TEST_F(PopupPresenterTest, ASpinnerIsShownOnceAndTurnsOnceASecond) {
    Spinner spinner(stage());
    // Hiding a spinner that is not shown must do no harm, and showing it twice must give one
    // picture, which a single hide removes.
    spinner.hide();
    spinner.show();
    spinner.show();
    ASSERT_EQ(pictures("spin22").size(), 1);
    EXPECT_EQ(pictures("spin22")[0].centre, (Vec2{320, 539}));
    // One and a half turns end half a turn from the start, which takes the picture from 22 to 11.
    wait(1.5);
    EXPECT_TRUE(shows("spin11"));
    spinner.hide();
    EXPECT_THAT(driver().shown(), testing::IsEmpty());
}

}  // namespace
}  // namespace tavicard
