/*
 * Pins down how a card number maps to suit, colour, rank and blackjack values, then how whole
 * hands are judged and written as text. The deck is four runs of thirteen cards, each from ace to
 * king.
 */
#include <gtest/gtest.h>

#include "rules/Poker.h"
#include "support/Cards.h"

namespace tavicard::poker {
namespace {

using support::cards;

TEST(Poker, ReadsEveryCardOfTheDeck) {
    const char* names[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const int values[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10};
    // These counts add up to 0 over a suit, and so over a full deck.
    const int counts[] = {-1, 1, 1, 1, 1, 1, 0, 0, 0, -1, -1, -1, -1};
    int card = 0;
    // Suits run downwards from 4 while colours alternate. `card` is not reset between suits, so it
    // passes through 0 to 51.
    for (auto [suit, color] : {std::pair{4, 0}, {3, 1}, {2, 0}, {1, 1}}) {
        for (int rank = 0; rank < 13; ++rank, ++card) {
            SCOPED_TRACE(card);
            EXPECT_EQ(Poker::getSuit(card), static_cast<Suit>(suit));
            EXPECT_EQ(Poker::getCardColor(Poker::getSuit(card)), color);
            EXPECT_EQ(Poker::getNumber(card), rank + 1);
            EXPECT_EQ(Poker::getNumberAEqual14(card), rank == 0 ? 14 : rank + 1);
            EXPECT_EQ(Poker::getCardName(card), names[rank]);
            EXPECT_EQ(Poker::getBlackjackValue(card), values[rank]);
            EXPECT_EQ(Poker::getCount(card), counts[rank]);
        }
    }
}

TEST(Poker, JudgesBlackjackHands) {
    enum Kind { Plain, Blackjack, MayBlackjack, Splits };
    // Soft counts one ace as 11 and hard counts them all as 1, so two aces give 12 and 2. The best
    // is soft unless that exceeds 21: A 6 9 gives 26 and 16, hence 16. Splitting needs equal
    // ranks, not equal values, so T J cannot split.
    const struct {
        const char* hand;
        int soft, hard, best;
        Kind kind;
    } cases[] = {
        {"", 0, 0, 0, Plain},
        {"A", 11, 1, 11, MayBlackjack},
        {"T", 10, 10, 10, MayBlackjack},
        {"Q", 10, 10, 10, MayBlackjack},
        {"9", 9, 9, 9, Plain},
        {"A A", 12, 2, 12, Splits},
        {"J J", 20, 20, 20, Splits},
        {"T J", 20, 20, 20, Plain},
        {"A K", 21, 11, 21, Blackjack},
        {"T A", 21, 11, 21, Blackjack},
        {"A A 9", 21, 11, 21, Plain},
        {"A 6 9", 26, 16, 16, Plain},
        {"K Q 5", 25, 25, 25, Plain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        const Cards hand = cards(c.hand);
        // Starting at -1 shows that both results are written even for an empty hand, which scores
        // 0.
        int soft = -1, hard = -1;
        Poker::getBlackjackPoint(hand, &soft, &hard);
        EXPECT_EQ(soft, c.soft);
        EXPECT_EQ(hard, c.hard);
        EXPECT_EQ(Poker::getBestBlackjackPoint(hand), c.best);
        EXPECT_EQ(Poker::isBlackjack(hand), c.kind == Blackjack);
        EXPECT_EQ(Poker::mayBlackjack(hand), c.kind == MayBlackjack);
        EXPECT_EQ(Poker::canSplit(hand), c.kind == Splits);
    }
}

TEST(Poker, WritesHandsAndActions) {
    EXPECT_EQ(Poker::stringFromCards(cards("A T K")), "A,10,K");
    EXPECT_EQ(Poker::stringFromCards({}), "");
    // Values run from -1 to 5, so the codes belong to 0 to 4 and a value outside on either side
    // gives an empty string.
    for (int value = -1; const char* code : {"", "S", "H", "D", "SU", "SP", ""}) {
        EXPECT_EQ(Poker::stringFromStrategy(static_cast<Strategy>(value++)), code);
    }
}

}  // namespace
}  // namespace tavicard::poker
