/*
 * Shows the true-count drill as a quiz with lettered answers. A change of state puts up the
 * current question, with its values and a fresh set of answers, and starts the clock. Pressing an
 * answer stops the clock, records the value behind that button and asks the manager for the next
 * round. The answer values and the index of the right one are kept between showing and checking,
 * so they must belong to the question on screen.
 */
#include "trainers/TrueCountScene.h"

#include <algorithm>

#include <fmt/core.h>

#include "state/LanguageManager.h"
#include "state/Session.h"
#include "state/Utils.h"
#include "trainers/TrueCountResultPopup.h"

namespace tavicard {
namespace {

using enum TrueCountInnerGame::QuestionType;

constexpr std::array kAnswerButtons{"a_button", "b_button", "c_button", "d_button"};
/// Where the texts of the two columns of answers begin.
constexpr std::array kAnswerTextLeft{-160.F, 120.F};

std::string text(std::string_view key) {
    return LanguageManager::getString(key);
}

// Every type but the balance question is described by its bet unit, so the caller must leave out
// true-count questions, as showQuestion does.
std::string describeStake(const TrueCountInnerGame& question) {
    return question.questionType == BalanceQuestion
               ? text("Balance:") + Utils::convertToDollar(question.balance)
               : text("Bet Unit:") + Utils::convertToDollar(question.betUnit);
}

}  // namespace

TrueCountScene::TrueCountScene()
    : CountingScene(Training::Type::TrueCount, Session::getInstance().trueCountGameScheme) {
    manager_.game.scheme = Session::getInstance().trueCountGameScheme;
    manager_.game.state = TrueCountGame::State::Ready;
}

bool TrueCountScene::init() {
    loadSheets(PixelFormat::RGBA4444, {"buttons"});
    addFelt();
    quiz_ = addChild(make<Widget>(), {}, 1);
    // Hidden until the first question fills the labels, which start out empty.
    quiz_->setVisible(false);
    setUpLabels();
    addAnswerRow(0, upperAnswerRow());
    addAnswerRow(2, lowerAnswerRow());
    addDrill(manager_, "Card count info");
    return true;
}

void TrueCountScene::setUpLabels() {
    const Rect area = visibleArea();
    const LabelStyle style{kBoldFont, 40, {area.size.width - 20, 42}};
    // On a squat screen the lines close up between the head-up display and the middle bar.
    const float top = std::min(380.F, area.top() - 122);
    // Keeps the third line at 222 or higher. With the top of the area at 400, the first line is at
    // 278 and the pitch is 28, so the lines lie at 278, 250 and 222; from a first line of 322
    // upward the pitch stays 50.
    const float pitch = std::min(50.F, (top - 222) / 2);
    countLabel_ = quiz_->addLabel("", style, {0, top});
    decksLeftLabel_ = quiz_->addLabel("", style, {0, top - pitch});
    betLabel_ = quiz_->addLabel("", style, {0, top - 2 * pitch});
    questionLabel_ = quiz_->addLabel("", style, {0, -70});
}

void TrueCountScene::addAnswerRow(int first, float y) {
    MenuItems row;
    // The index runs on from `first` along with the columns: a row starting at 2 makes answers 2
    // and 3. The same index picks the button, its label and the value that checkAnswer records.
    for (int index = first; const float left : kAnswerTextLeft) {
        const auto button = makeButton(
            {.name = kAnswerButtons.at(index), .faces = Faces::LitOrDisabled, .clicks = false},
            [this, index](Node*) { checkAnswer(index); });
        row.push_back(button);
        answerButtons_.at(index) = button.get();

        // A tall screen leaves the right column less room.
        const float width = std::min(200.F, visibleArea().right() - left);
        // Half the width is added so that the text begins at `left` however narrow the box is:
        // with 150 units of room right of 120, the label is placed at 195.
        answerLabels_.at(index) = quiz_->addLabel("", {kTextFont, 36, {width, 72}, Align::Left},
                                                  {left + width / 2, y}, 1);
        ++index;
    }
    quiz_->addRow(row, 200, {-75, y});
}

void TrueCountScene::onStateChanged() {
    clock().start();
    updateHeadUpDisplay();
    const TrueCountInnerGame question = manager_.getInnerGame();
    showQuestion(question);
    showAnswers(question);
    quiz_->setVisible(true);
    // Set directly on the game once the question is on screen.
    manager_.game.state = TrueCountGame::State::WaitAnswer;
}

void TrueCountScene::showQuestion(const TrueCountInnerGame& question) {
    const bool asksForBet = question.questionType != TrueCountQuestion;
    countLabel_->setString(text("Running Count:") + std::to_string(question.runningCount));
    decksLeftLabel_->setString(fmt::format("{}{:.1f}", text("Deck Left:"), question.decksLeft));
    // Hidden for a true-count question, so a stake left from an earlier question does not show.
    betLabel_->setVisible(asksForBet);
    if (asksForBet) betLabel_->setString(describeStake(question));
    questionLabel_->setString(text(asksForBet ? "What is the bet?" : "What is the true count?"));
}

void TrueCountScene::showAnswers(const TrueCountInnerGame& question) {
    const bool asksForBet = question.questionType != TrueCountQuestion;
    const int trueCount =
        TrueCountManager::calculateTrueCount(question.runningCount, question.decksLeft);
    // Balance questions are worked out from the bet unit as well, so it must be set even where
    // only the balance is shown. The index passed along is the one that checkAnswer compares with
    // the pressed button.
    answerValues_ = asksForBet ? TrueCountManager::generateRandomBetAnswers(
                                     trueCount, question.betUnit, kAnswerCount, rightAnswerIndex_)
                               : TrueCountManager::generateRandomTrueCountAnswers(
                                     trueCount, kAnswerCount, rightAnswerIndex_);
    // Stops one short, because the last button carries a fixed text in place of a number. When the
    // right index is the last, none of the numbers shown is the answer.
    for (int i = 0; i < kAnswerCount - 1; ++i) {
        const int value = answerValues_[i];
        answerLabels_[i]->setString(asksForBet ? Utils::convertToDollar(value)
                                               : std::to_string(value));
    }
    answerLabels_.back()->setString(text("None of above"));
}

void TrueCountScene::checkAnswer(int index) {
    clock().stop();
    clock().showThinkingTime();
    const bool right = index == rightAnswerIndex_;
    // The last button needs a value too, or `at` throws. Recording comes before nextRound, since
    // showing another question replaces the values and the right index.
    manager_.game.recordAnswer(answerValues_.at(index), right);
    announceAnswer(right);
    // Follows a wrong answer as well as a right one, with no explanation between.
    manager_.nextRound();
}

void TrueCountScene::stopPlay() {
    for (Button* button : answerButtons_) button->setEnabled(false);
}

std::shared_ptr<ReviewPopup> TrueCountScene::makeReview() {
    // Must precede the popup, whose constructor builds its rows from the session's game.
    Session::getInstance().trueCountGame = manager_.game;
    return TrueCountResultPopup::create();
}

}  // namespace tavicard
