/*
 * Fills the review popup with a row for each result, matching cards, hands and chosen actions by
 * index.
 */
#include "table/BasicStrategyResultPopup.h"

#include <fmt/core.h>

#include "state/LanguageManager.h"
#include "state/Session.h"

namespace tavicard {

using poker::Poker;

void BasicStrategyResultSprite::setCards(int bankerCard, const poker::Cards& hand) {
    // The banker's single card is wrapped in a list so that both sides use the same card text
    // function.
    setQuestionText(fmt::format("{} {}      {} {}", LanguageManager::getString("Banker:"),
                                Poker::stringFromCards({bankerCard}),
                                LanguageManager::getString("Player:"),
                                Poker::stringFromCards(hand)));
}

void BasicStrategyResultSprite::setUserStrategy(poker::Strategy action) {
    setAnswerText(Poker::stringFromStrategy(action));
}

bool BasicStrategyResultPopup::init() {
    // A copy, so the resizing below leaves the session's lists alone.
    BasicStrategyResult run = Session::getInstance().basicStrategyResult;
    // Every result gets a row, even where another list is short.
    run.chosenStrategies.resize(run.results.size());
    // Resizing also cuts a longer list, so an index into the results is valid in all of them.
    run.playerHands.resize(run.results.size());
    run.bankerCards.resize(run.results.size());

    // Capturing `run` by value keeps the lists alive for the row filler, even after init returns.
    addRows<BasicStrategyResultSprite>(
        run.results, [run](BasicStrategyResultSprite& row, std::size_t index) {
            row.setCards(run.bankerCards[index], run.playerHands[index]);
            row.setUserStrategy(run.chosenStrategies[index]);
        });
    return true;
}

}  // namespace tavicard
