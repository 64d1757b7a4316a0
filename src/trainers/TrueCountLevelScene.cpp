/*
 * Writes the questions of the chosen level into the session, where TrueCountScene picks them up
 * when constructed. TrueCountManager makes the ranked levels; the custom one is drawn at random
 * here from the player's settings.
 */
#include "trainers/TrueCountLevelScene.h"

#include "rules/TrueCountManager.h"
#include "state/Session.h"
#include "trainers/CustomTrueCountPopup.h"
#include "trainers/TrueCountScene.h"

namespace tavicard {
namespace {

using Question = TrueCountInnerGame;

constexpr int kCustomQuestions = 20;
constexpr Question::CountRange kCustomCounts{-10, 20};

Question::QuestionType questionTypeOf(const TrueCountSettings& options) {
    using enum Question::QuestionType;
    const auto type = static_cast<Question::QuestionType>(options.mode);
    // A number that matches neither bet question, even one outside the enum, gives a true-count
    // question.
    return type == BetUnitQuestion || type == BalanceQuestion ? type : TrueCountQuestion;
}

TrueCountGameScheme customScheme(const TrueCountSettings& options) {
    // Only 0 means half decks; any other value gives whole ones.
    const auto decks = options.deck_left_unit == 0 ? Question::Decks::Half : Question::Decks::Whole;
    TrueCountGameScheme scheme;
    scheme.setLevel(DrillLevel::kCustom);
    for (int i = 0; i < kCustomQuestions; ++i)
        scheme.innerGames.push_back(
            Question::makeRandom(questionTypeOf(options), decks, kCustomCounts));
    return scheme;
}

}  // namespace

TrueCountLevelScene::TrueCountLevelScene()
    : LevelChooser({Training::Type::TrueCount, setScheme, TrueCountScene::createScene,
                    CustomTrueCountPopup::create}) {}

void TrueCountLevelScene::setScheme(Level level) {
    Session& session = Session::getInstance();
    session.trueCountGameScheme = level == Level::Custom
                                      ? customScheme(session.trueCountSettings)
                                      : TrueCountManager::makeScheme(indexOf(level));
}

}  // namespace tavicard
