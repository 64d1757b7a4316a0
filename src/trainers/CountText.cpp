/*
 * Formats counts with their sign, and builds the text shown after a wrong answer from the game's
 * counts and round cards.
 */
#include "trainers/CountText.h"

#include <fmt/core.h>

#include "state/LanguageManager.h"

namespace tavicard {
namespace {

using poker::Poker;

constexpr std::size_t kCardsPerLine = 5;

/// "7(0) K(-1) 4(+1)"
std::string listValues(const poker::Cards& cards) {
    std::string text;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The separator goes before each card but the first, so no line break trails: with 7
        // cards, it is a line break only before the sixth.
        if (i > 0) text += i % kCardsPerLine == 0 ? " \n" : " ";
        text += fmt::format("{}({})", Poker::getCardName(cards[i]),
                            signedCount(Poker::getCount(cards[i])));
    }
    return text;
}

}  // namespace

std::string signedCount(int count) {
    // Zero is handled apart, as the "+" format would print it as "+0".
    return count == 0 ? "0" : fmt::format("{:+}", count);
}

std::string explainRound(const RunningCountGame& game) {
    return fmt::format("{}\n\n{}{}\n\n{}{}\n\n{}", LanguageManager::getString("Wrong"),
                       LanguageManager::getString("Previous Running Count:"), game.previousCount,
                       LanguageManager::getString("Current Running Count:"), game.currentCount,
                       listValues(game.roundCards));
}

}  // namespace tavicard
