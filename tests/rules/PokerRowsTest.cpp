/*
 * Tests how hands of thirteen cards are scored row by row, and the checks made on a whole hand.
 * Each row comparison gives the points won, positive for the second hand and negative for the
 * first. Further tests cover rows set in the wrong order of strength and naturals, the special
 * patterns that span all thirteen cards.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "rules/Poker.h"
#include "support/Cards.h"

namespace tavicard::poker {
namespace {

using support::cards;

TEST(PokerRows, PaysARowByTheWinningHand) {
    // The winning hand alone sets the payment. Four of a kind is worth 8 in the middle but 4 in
    // the tail, and a flush 1 in both.
    const struct {
        const char* row;
        int inMiddle, inTail;
    } cases[] = {
        {"2h 5h 7h 9h Jh", 1, 1},
        {"9 9 9 4 4", 2, 1},
        {"9 9 9 9 4", 8, 4},
        {"2h 3h 4h 5h 6h", 10, 5},
    };
    const Cards weak = cards("2 3 5 7 9");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const Cards row = cards(c.row);
        EXPECT_EQ(Poker::compareMiddle(weak, row), c.inMiddle);
        EXPECT_EQ(Poker::compareMiddle(row, weak), -c.inMiddle);
        // A tied row is paid to the first hand as if it had won.
        EXPECT_EQ(Poker::compareMiddle(row, row), -c.inMiddle);
        EXPECT_EQ(Poker::compareTail(weak, row), c.inTail);
        EXPECT_EQ(Poker::compareTail(row, row), -c.inTail);
    }
    // Three of a kind in the head pays 3. When tied it goes to the second hand, whereas a tied
    // pair goes to the first.
    EXPECT_EQ(Poker::compareHead(cards("2 2 2"), cards("A A K")), -3);
    EXPECT_EQ(Poker::compareHead(cards("2 2 2"), cards("2 2 2")), 3);
    EXPECT_EQ(Poker::compareHead(cards("7 7 K"), cards("7 7 K")), -1);
    EXPECT_EQ(Poker::compareHead(cards("K 5 2"), cards("A 5 2")), 1);
}

TEST(PokerRows, FindsTheRowsWithinWholeHands) {
    // The head is cards 0 to 2, the middle 3 to 7 and the tail 8 to 12. Here the middle's full
    // house beats a straight for 2, and four kings in the tail beat a full house for 4.
    const Cards a = cards("2 2 2  5 6 7 8 9  K K K K 3");
    const Cards b = cards("3 5 7  4 4 4 J J  Q Q Q A A");
    EXPECT_EQ(Poker::compareHead(a, b), -3);
    EXPECT_EQ(Poker::compareMiddle(a, b), 2);
    EXPECT_EQ(Poker::compareTail(a, b), -4);
}

TEST(PokerRows, AHandIsMisSetWhenARowBeatsTheOneBehindIt) {
    EXPECT_FALSE(Poker::isMisSet(cards("7 7 Q  7 7 2 3 K  9 9 9 4 5")));
    // Both rows hold a pair of sevens, so the head's ace against the middle's king makes the hand
    // mis-set.
    EXPECT_TRUE(Poker::isMisSet(cards("7 7 A  7 7 2 3 K  9 9 9 4 5")));
    EXPECT_TRUE(Poker::isMisSet(cards("2 3 K  9 9 9 4 5  7 7 8 8 Q")));
}

TEST(PokerRows, NamesTheHighestNatural) {
    using enum NaturalType;
    // Several hands fit more than one pattern, which fixes the order of precedence: one with six
    // pairs and no J, Q or K is named NoFaceCards. Four of a kind counts as two pairs, so 2 2 2 3
    // 3 3 3 K 5 5 6 6 K has six.
    const struct {
        const char* hand;
        NaturalType type;
        int points;
    } cases[] = {
        {"As 2s 3s  4s 5s 6s 7s 8s  9s Ts Js Qs Ks", ThirteenOfOneSuit, 99},
        {"Ac 2s 3s  4s 5s 6s 7s 8s  9s Ts Js Qs Ks", ThirteenRanks, 13},
        {"2c 2s 3s  4s 5s 6s 7s 8s  9s Ts 3c 4c 5h", TwelveOfOneColor, 3},
        {"2 2 A  3 3 4 4 A  5 5 6 6 T", NoFaceCards, 3},
        {"2 2 A  3 3 4 4 K  5 5 6 6 A", SixPairs, 3},
        {"2 2 A  3 3 3 3 K  5 5 5 6 6", None, 1},
        {"2 2 2  3 3 3 3 K  5 5 6 6 K", SixPairs, 3},
        {"2h 5h Kh  2s 4s 6s 8s Ts  3d 4d 7d 9d Jd", ThreeFlushes, 3},
        {"2h 5h Kc  2s 4s 6s 8s Ts  3d 4d 7d 9d Jd", None, 1},
        {"Q K A  A 2 3 4 5  3 4 5 6 7", ThreeStraights, 3},
        {"Q K A  A 2 3 4 5  3 4 5 6 8", None, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        EXPECT_EQ(Poker::getNaturalType(cards(c.hand)), c.type);
        EXPECT_EQ(Poker::isNatural(cards(c.hand), c.type), c.type != None);
        EXPECT_EQ(Poker::getNaturalPoint(c.type), c.points);
    }
}

TEST(PokerRows, TwelveOfOneColorMayHaveTheOddCardAnywhere) {
    Cards twelve = cards("Ks 2h 3h 4h 5h 6h 7h 2d 3d 4d 5d 6d 7d");
    Cards eleven = cards("Ks Kc 3h 4h 5h 6h 7h 2d 3d 4d 5d 6d 7d");
    // Thirteen single-step turns bring the odd card to each position, including the first, where
    // its colour could be mistaken for the main one.
    for (int turn = 0; turn < 13; ++turn) {
        EXPECT_TRUE(Poker::is12RedBlackCards(twelve)) << turn;
        EXPECT_FALSE(Poker::is12RedBlackCards(eleven)) << turn;
        for (Cards* hand : {&twelve, &eleven}) std::ranges::rotate(*hand, hand->begin() + 1);
    }
}

}  // namespace
}  // namespace tavicard::poker
