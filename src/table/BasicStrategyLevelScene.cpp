/*
 * Turns a chosen level into a basic-strategy run. The constructor hands setScheme and the scene
 * factories to LevelChooser. setScheme must come before BasicStrategyScene::createScene, which
 * reads the run from the session.
 */
#include "table/BasicStrategyLevelScene.h"

#include "state/Session.h"
#include "table/BasicStrategyScene.h"
#include "table/TrainingModeLayer.h"

namespace tavicard {
namespace {

using enum TrainingMode::Mode;

struct Run {
    TrainingMode::Mode hands;
    bool pointDisplay;
    int decisions;
};

// Ordered by level index, from easy to legendary.
constexpr std::array<Run, LevelChooser::kRankedLevels> kRankedRuns{{
    {HardOnly, true, 5},
    {HardOnly, false, 10},
    {SoftOnly, false, 20},
    {PairOnly, false, 20},
    {AllCards, false, 20},
}};

constexpr int kCustomDecisions = 20;

Run customRun(const BasicStrategySettings& options) {
    // HardOnly, or a stored number outside the enum, falls back to AllCards.
    const bool onOffer = options.mode == SoftOnly || options.mode == PairOnly;
    return {onOffer ? options.mode : AllCards, options.show_point_display, kCustomDecisions};
}

}  // namespace

BasicStrategyLevelScene::BasicStrategyLevelScene()
    : LevelChooser({Training::Type::BasicStrategy, setScheme, BasicStrategyScene::createScene,
                    TrainingModeLayer::create}) {}

void BasicStrategyLevelScene::setScheme(Level level) {
    Session& session = Session::getInstance();
    const int index = indexOf(level);
    // The table is read only for a ranked level; at() throws for an index outside it.
    const Run run =
        level == Level::Custom ? customRun(session.basicStrategySettings) : kRankedRuns.at(index);

    TrainingMode mode(run.hands, run.pointDisplay);
    mode.handCount = run.decisions;
    // Undoes the offset of the level index: -1 becomes Custom and 4 becomes Legendary.
    mode.level = static_cast<Training::Level>(index + 1);
    mode.levelIndex = index;
    mode.setBonuses(GradeSystem::getBonusBase(index));
    session.trainingMode = mode;
}

}  // namespace tavicard
