/*
 * Builds hands for tests from short texts, letter by letter: a rank adds a card, and a suit then
 * corrects the card before it.
 */
#include "support/Cards.h"

#include <stdexcept>
#include <string>

namespace support {

tavicard::poker::Cards cards(std::string_view text) {
    constexpr std::string_view kRankLetters = "A23456789TJQK", kSuitLetters = "shcd";
    constexpr int kRanks = tavicard::poker::kRanks;
    tavicard::poker::Cards hand;
    for (char letter : text) {
        if (const auto rank = kRankLetters.find(letter); rank != text.npos) {
            // With 13 ranks, "As Th 7" gives 0, 22 and 32: the seven is the third card and so
            // becomes a club.
            hand.push_back(static_cast<int>(hand.size() % kSuitLetters.size() * kRanks + rank));
        } else if (const auto suit = kSuitLetters.find(letter);
                   suit != text.npos && !hand.empty()) {
            hand.back() = static_cast<int>(suit) * kRanks + hand.back() % kRanks;
        } else if (letter != ' ') {
            throw std::invalid_argument("not a list of cards: " + std::string(text));
        }
    }
    return hand;
}

}  // namespace support
