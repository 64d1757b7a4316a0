/*
 * Checks which buttons a popup layer offers in each mode, what it reports when they are pressed,
 * and what it saves. The saving test starts the game again to see what was really stored.
 */
#include "state/Session.h"
#include "support/WidgetTest.h"
#include "widgets/PopupLayer.h"

namespace tavicard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PopupLayerTest = support::WidgetTest;

TEST_F(PopupLayerTest, ReportsEachButtonSilently) {
    show(PopupLayer::create(PopupLayer::Mode::YesNo, "Sure?"));
    // Drops any sounds from opening, so that the last check covers the presses.
    driver().takeSounds();
    EXPECT_THAT(texts(), ElementsAre("Sure?"));
    EXPECT_FALSE(shows("next_button"));
    press("yes_button");
    press("no_button");

    show(PopupLayer::create(PopupLayer::Mode::Next, "Done"));
    EXPECT_FALSE(shows("yes_button"));
    press("next_button");
    // The reports of both popups are collected in order: 1 for yes, 0 for no, and no tag for next.
    EXPECT_THAT(reports, ElementsAre(1, 0, Node::kNoTag));
    EXPECT_THAT(driver().takeSounds(), IsEmpty());
}

TEST_F(PopupLayerTest, FillsInAnUnsetLanguageAndSavesBeforeTheOwnerHears) {
    Session& session = Session::getInstance();
    session.settings.language = Settings::Language::Unset;
    session.settings.voice_over = Settings::VoiceOver::Cantonese;
    session.player.name = "Before";
    // The owner changes the name as soon as it hears of the press. Finding "Before" after the
    // relaunch therefore proves that saving came first. The voice-over was already chosen and must
    // survive the filling in of the language.
    show(PopupLayer::create(PopupLayer::Mode::Next, "")).setCallbackFunc([&session](Node*) {
        session.player.name = "After";
    });
    press("next_button");

    launch();
    EXPECT_EQ(Session::getInstance().player.name, "Before");
    EXPECT_EQ(Session::getInstance().settings.language, Settings::Language::English);
    EXPECT_EQ(Session::getInstance().settings.voice_over, Settings::VoiceOver::Cantonese);
}

}  // namespace
}  // namespace tavicard
