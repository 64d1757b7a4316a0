/*
 * Looks up the fixed settings of a trainer in a table built at compile time, one row per type. The
 * two counting trainers share their popup tags and their result line, and differ in type and
 * board; the strategy trainer has its own of both. A caller gets a reference into the table, which
 * lives as long as the program, so it may be kept as `TrainerScreen` keeps it.
 */
#include "modes/TrainerTraits.h"

#include <fmt/format.h>

#include "modes/ResultsLayer.h"
#include "platform/Leaderboard.h"
#include "state/LanguageManager.h"

namespace tavicard {
namespace {

using Close = PopupPresenter::Close;
using Type = Training::Type;

// For 45 right out of 50 the text ends in "(45/50)", straight after the mark worked out from the
// same two numbers.
std::string describeCount(TrainingResult result) {
    return fmt::format("{}{}({}/{})", LanguageManager::getString("You score "),
                       GradeSystem::getMark(result.correct, result.total), result.correct,
                       result.total);
}

constexpr TrainerTraits::Tags kStrategyTags{
    .mode = {.quitQuestion = 101,
             .end = {.advertisement = 110, .congratulations = 113, .networkProblem = 114}},
    .review = 111,
    .results = 108,
    .timeIsUp = 115};

constexpr TrainerTraits::Tags kCountingTags{
    .mode = {.quitQuestion = 1004,
             .end = {.advertisement = 1006, .congratulations = 1012, .networkProblem = 1007}},
    .review = 1010,
    .results = 1003,
    .timeIsUp = 1011};

// In the order of the types.
constexpr std::array<TrainerTraits, 3> kTrainers{{
    {Type::BasicStrategy, BASIC_STRATEGY_GAME_ID, kStrategyTags, Close::AtOnce,
     ResultsLayer::describe},
    {Type::RunningCount, RUNNING_COUNT_GAME_ID, kCountingTags, Close::Animated, describeCount},
    {Type::TrueCount, TRUE_COUNT_GAME_ID, kCountingTags, Close::Animated, describeCount},
}};

}  // namespace

// The row is found by position alone, and its `type` field is not compared. A value past the last
// row makes `at` throw.
const TrainerTraits& TrainerTraits::of(Training::Type type) {
    return kTrainers.at(static_cast<std::size_t>(type));
}

}  // namespace tavicard
