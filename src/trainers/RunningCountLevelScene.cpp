/*
 * Turns the chosen level into a list of rounds and stores it in the session, from which
 * RunningCountScene reads it when constructed. Ranked levels come from a fixed table, the custom
 * one from the player's settings. Both pass through stages, which append spreads out into single
 * rounds.
 */
#include "trainers/RunningCountLevelScene.h"

#include "rules/Chance.h"
#include "state/Session.h"
#include "trainers/CustomRunningCountPopup.h"
#include "trainers/RunningCountScene.h"

namespace tavicard {
namespace {

using Round = RunningCountInnerGame;

constexpr Round kHinted{.showCount = true};
constexpr Round kFaceUp{};

constexpr Round turnedAfter(int seconds) {
    return {.flipBack = true, .flipBackDelay = seconds};
}

/// Rounds that are dealt in one manner, with the number of cards in each.
struct Stage {
    Round manner;
    std::vector<int> cards;
};

// One run for each ranked level, in the order of indexOf. Each number is one round of that many
// cards, so the first run has 5 rounds and the others 10. No number may exceed
// CardSpread::kMostCards, or dealing throws.
const std::array<std::vector<Stage>, LevelChooser::kRankedLevels> kRankedRuns{{
    {{kHinted, {4, 5, 6}}, {kFaceUp, {7, 8}}},
    {{kFaceUp, {7, 7, 8, 8, 11, 11, 12, 12, 17, 17}}},
    {{kFaceUp, {17, 17, 18, 18}}, {turnedAfter(5), {5, 5, 6, 6, 11, 11}}},
    {{turnedAfter(5), {17, 17, 18, 18}}, {turnedAfter(3), {5, 5, 6, 6, 11, 11}}},
    {{turnedAfter(3), {17, 17, 18, 18}}, {turnedAfter(1), {5, 5, 6, 6, 11, 11}}},
}};

struct CardSet {
    int fewest;
    int most;
};

constexpr std::array<CardSet, 3> kCardSets{{{4, 6}, {7, 12}, {13, 18}}};
constexpr CardSet kUnknownCardSet{4, 4};
constexpr int kCustomRounds = 20;

Stage customStage(const RunningCountSettings& options) {
    const auto chosen = static_cast<std::size_t>(options.card_set);
    // A negative choice becomes a huge unsigned number, so it too falls back to rounds of 4 cards.
    const auto [fewest, most] = chosen < kCardSets.size() ? kCardSets[chosen] : kUnknownCardSet;

    Stage stage{
        {.flipBack = options.flip_card, .flipBackDelay = options.flip_card_speed == 0 ? 5 : 1}};
    for (int round = 0; round < kCustomRounds; ++round)
        stage.cards.push_back(fewest + randomBelow(most - fewest + 1));
    return stage;
}

void append(std::vector<Round>& rounds, const Stage& stage) {
    for (const int cards : stage.cards) rounds.emplace_back(stage.manner).cardsPerRound = cards;
}

}  // namespace

RunningCountLevelScene::RunningCountLevelScene()
    : LevelChooser({Training::Type::RunningCount, setScheme, RunningCountScene::createScene,
                    CustomRunningCountPopup::create}) {}

void RunningCountLevelScene::setScheme(Level level) {
    Session& session = Session::getInstance();
    RunningCountGameScheme scheme;
    scheme.setLevel(indexOf(level));
    if (level == Level::Custom) {
        append(scheme.innerGames, customStage(session.runningCountSettings));
    } else {
        for (const Stage& stage : kRankedRuns.at(indexOf(level))) append(scheme.innerGames, stage);
    }
    // Must happen before the scene is made, as its constructor reads the scheme.
    session.runningCountGameScheme = std::move(scheme);
}

}  // namespace tavicard
