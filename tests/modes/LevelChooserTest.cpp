/*
 * Runs the same tests on the level choosers of three trainers. Each run takes a Chooser as its
 * parameter, presses that trainer's button in the menu, and then checks the levels, medals, cups
 * and the way back. Which level was chosen is read from the session, where each trainer keeps it
 * in a place of its own.
 */
#include "state/Json.h"
#include "state/PlayerManager.h"
#include "state/Session.h"
#include "support/FakeHttp.h"
#include "support/GameTest.h"

namespace tavicard {
namespace {

using Grade = GradeSystem::Grade;
using testing::ElementsAre;

// Holds what differs between the trainers. The last member is a plain function pointer, so the
// lambdas given for it below must not capture anything.
struct Chooser {
    const char* trainerScene;
    const char* menuButton;
    Training::Type type;
    int gameId;
    int (*chosenLevel)();
};

// GoogleTest finds this by its name and builds the test names from it, so the text must be unique
// and hold just letters, digits and underscores.
void PrintTo(const Chooser& chooser, std::ostream* out) {
    *out << chooser.trainerScene;
}

class LevelChooserTest : public support::GameTest, public testing::WithParamInterface<Chooser> {
protected:
    void openChooser(const std::function<void()>& prepare = {},
                     engine::Size screen = support::kUsualScreen) {
        launchToMenu(prepare, screen);
        settle();
        pressAndSettle(GetParam().menuButton);
    }

    // Lists the medals in the order in which the driver reports them. The name holds both the
    // grade and the level.
    std::vector<std::string> medals() {
        std::vector<std::string> found;
        for (const auto& node : driver().shown())
            if (node.content.starts_with("medal_")) found.push_back(node.content);
        return found;
    }
};

TEST_P(LevelChooserTest, EachLevelButtonStartsItsLevel) {
    int index = 0;
    for (const std::string level : {"easy", "medium", "hard", "expert", "legendary"}) {
        // Starting a level leaves the chooser, so each round begins with a new launch.
        openChooser();
        pressAndSettle(level + "_button");
        EXPECT_EQ(sceneName(), GetParam().trainerScene);
        // The levels count from 0 for easy to 4 for legendary.
        EXPECT_EQ(GetParam().chosenLevel(), index++);
    }
}

TEST_P(LevelChooserTest, OnlyYesStartsTheCustomLevel) {
    openChooser();
    pressAndSettle("custom_button");
    pressAndSettle("no_button");
    EXPECT_FALSE(shows("popup"));

    pressAndSettle("custom_button");
    pressAndSettle("yes_button");
    EXPECT_EQ(sceneName(), GetParam().trainerScene);
    // The custom level is stored as -1, outside the range of the five fixed ones.
    EXPECT_EQ(GetParam().chosenLevel(), -1);
}

TEST_P(LevelChooserTest, ShowsThisTrainersMedalsOnTheirLevels) {
    openChooser([] {
        using enum Training::Type;
        // All trainers first get silver everywhere, then this one gets its own grades. A silver
        // medal on the screen would thus belong to another trainer. Failed and unfinished levels
        // have no medal, and neither has the fifth level, for which no grade is stored.
        auto& achievements = PlayerManager::getInstance().achievements;
        for (const auto type : {BasicStrategy, RunningCount, TrueCount})
            achievements[type].grades.assign(5, Grade::Silver);
        achievements[GetParam().type].grades = {Grade::Failed, Grade::Bronze, Grade::Unfinished,
                                                Grade::Gold};
    });
    EXPECT_THAT(medals(), ElementsAre("medal_bronze_medium.png", "medal_gold_expert.png"));
    // A medal belongs to the button at its height, give or take 15 units.
    EXPECT_NEAR(pictures("medal_gold_expert").at(0).centre.y,
                pictures("expert_button").at(0).centre.y, 15);
}

TEST_P(LevelChooserTest, NoButtonIsCutOffOrCovered) {
    for (const auto screen : {support::kSquatScreen, support::kUsualScreen, support::kTallScreen}) {
        openChooser({}, screen);
        // Turns a picture's centre and size into a rectangle, which starts at its lower left
        // corner.
        const auto box = [this](const char* picture) {
            const auto shown = pictures(picture).at(0);
            return engine::Rect{shown.centre - shown.size.centre(), shown.size};
        };
        EXPECT_LE(box("cup_button").right(), engine::visibleRect().right());
        // Heights grow upwards, so the first level must end below the header and the custom button
        // must stay above the back button.
        EXPECT_LE(box("easy_button").top(), box("main_top").bottom());
        EXPECT_GE(box("custom_button").bottom(), box("back_button").top());
    }
}

TEST_P(LevelChooserTest, ACupOpensItsLevelsBoard) {
    openChooser();
    const auto cups = pictures("cup_button");
    ASSERT_EQ(cups.size(), 5U);

    // The fake network is installed just before the tap, so its first request is the one for the
    // board.
    const auto& http = support::FakeHttp::install();
    driver().tap(cups[3].centre);
    settle();
    const json::Document request(http.started.at(0).request.body);
    EXPECT_EQ(request["game_id"].asInt(), GetParam().gameId);
    // The cups are in the order of the levels, so the fourth one asks for table 3.
    EXPECT_EQ(request["table_scheme_id"].asInt(), 3);
}

TEST_P(LevelChooserTest, APlayerInDebtIsTurnedAwayButCanShopAndGoBack) {
    openChooser();
    // A single chip of debt is enough to be turned away, and the debt is shown as $0.
    Session::getInstance().player.balance = -1;
    pressAndSettle("easy_button");
    EXPECT_TRUE(showsText("$0"));
    pressAndSettle("back_button");

    pressAndSettle("add_button");
    EXPECT_TRUE(shows("buy_chips_title"));
    // The first press closes the shop and the second leaves the chooser.
    pressAndSettle("back_button");
    pressAndSettle("back_button");
    EXPECT_EQ(sceneName(), "MainScene");
}

// Each test above runs once for every trainer listed here. A new trainer needs its scene, its menu
// button, its training type, its game id and a way to read its level.
INSTANTIATE_TEST_SUITE_P(
    Trainers, LevelChooserTest,
    testing::Values(
        Chooser{"BasicStrategyScene", "basic_strategy_training_button",
                Training::Type::BasicStrategy, 16,
                [] { return Session::getInstance().trainingMode.levelIndex; }},
        Chooser{"RunningCountScene", "running_count_training_button", Training::Type::RunningCount,
                17, [] { return Session::getInstance().runningCountGameScheme.trainingLevel; }},
        Chooser{"TrueCountScene", "true_count_training_button", Training::Type::TrueCount, 18,
                [] { return Session::getInstance().trueCountGameScheme.trainingLevel; }}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace tavicard
