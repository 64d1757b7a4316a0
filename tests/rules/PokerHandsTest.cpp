/*
 * Tests the classifying, comparing and arranging of three-card and five-card poker hands. One test
 * goes through each possible hand and checks the totals by category; the ranking tests take hands
 * listed from weakest to strongest and try each pair both ways round. A comparison gives 1 when
 * the second hand wins and -1 when the first does, and some tied hands get a winner too.
 */
#include <algorithm>
#include <array>

#include <gmock/gmock.h>

#include "rules/Poker.h"
#include "support/Cards.h"

namespace tavicard::poker {
namespace {

using support::cards;
using testing::ElementsAre;

/// Counts by category every way to fill `hand` from position `filled` on with cards from `next` on.
void tally(Cards& hand, std::size_t filled, int next, PokerHand (*classify)(const Cards&),
           int* counts) {
    if (filled == hand.size()) {
        ++counts[static_cast<int>(classify(hand))];
        return;
    }
    // Starting after the card just placed keeps each hand in ascending order, so a set of cards is
    // counted once, not once per order: 2,598,960 hands of five. When too few cards are left, the
    // loop ends without counting.
    for (int card = next; card < kDeckSize; ++card) {
        hand[filled] = card;
        tally(hand, filled + 1, card + 1, classify, counts);
    }
}

// `classify` must return a category from 0 to 8, since its value indexes the array.
std::array<int, 9> countAllHands(int size, PokerHand (*classify)(const Cards&)) {
    std::array<int, 9> counts{};
    Cards hand(size);
    tally(hand, 0, 0, classify, counts.data());
    return counts;
}

/// `hands` runs from the weakest hand to the strongest.
void expectAscending(int (*compare)(const Cards&, const Cards&), std::vector<const char*> hands) {
    for (auto weak = hands.begin(); weak != hands.end(); ++weak) {
        // Hands far apart in the list are compared too, because neighbours in the right order do
        // not prove the whole order consistent.
        for (auto strong = weak + 1; strong != hands.end(); ++strong) {
            EXPECT_EQ(compare(cards(*weak), cards(*strong)), 1) << *weak << " / " << *strong;
            EXPECT_EQ(compare(cards(*strong), cards(*weak)), -1) << *strong << " / " << *weak;
        }
    }
}

TEST(PokerHands, FindsTheKnownNumberOfHandsInEveryCategory) {
    // Categories exclude each other: of 10,240 straights, 40 are also flushes and count only as
    // straight flushes, which leaves 10,200.
    EXPECT_THAT(countAllHands(5, Poker::calculateHandBy5Cards),
                ElementsAre(1'302'540, 1'098'240, 123'552, 54'912, 10'200, 5'108, 3'744, 624, 40));
    // Three cards make no straight or flush here, so suited or connected hands land among the
    // 18,304 without a pair.
    EXPECT_THAT(countAllHands(3, Poker::calculateHandBy3Cards),
                ElementsAre(18'304, 3'744, 0, 52, 0, 0, 0, 0, 0));
}

TEST(PokerHands, EachTestHoldsForTheHandsThatContainIt) {
    // Stronger hands pass weaker tests: four nines count as two pairs and as three of a kind. The
    // five-card tests ignore a sixth card, which is why the second 2 in the isPair row makes no
    // pair.
    const struct {
        bool (*test)(const Cards&);
        const char* holds;
        const char* fails;
    } cases[] = {
        {Poker::isPair, "9 4 9 4 9", "2 5 7 9 J 2"},
        {Poker::isTwoPairs, "9 9 9 9 4", "9 9 9 4 5"},
        {Poker::isThreeOfAKind, "9 9 4 9 9", "9 9 4 4 5"},
        {Poker::isFullHouse, "4 9 4 9 4", "9 9 9 9 4"},
        {Poker::isFourOfAKind, "A 9 9 9 9", "9 9 9 A A"},
        {Poker::isStraight, "3 A 5 2 4", "J Q K A 2"},
        {Poker::isFlush, "2h 5h 7h 9h Jh 2s", "2h 5h 7h 9h Jd"},
        {Poker::isPair3, "7 7 7", "7 8 9 9"},
        {Poker::is3Straight, "2 A 3", "K A 2"},
        {Poker::is3Straight, "K A Q", "A A 2"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.test(cards(c.holds))) << c.holds;
        EXPECT_FALSE(c.test(cards(c.fails))) << c.fails;
        EXPECT_THROW(c.test(cards("2s 3h")), std::out_of_range) << c.holds;
    }
    EXPECT_TRUE(Poker::isNext(4, 5));
    EXPECT_TRUE(Poker::isNext(13, 1));
    EXPECT_FALSE(Poker::isNext(5, 4));
}

TEST(PokerHands, TakesHandsApartInOrderOfAppearance) {
    // The grouped number comes first, then the other cards as they lie in the hand, with the ace
    // as 1. Two pairs keep the hand's order as well, so the fours come before the higher jacks.
    int n[4] = {};
    Poker::getThreeOfAKind(cards("2 Q 5 Q Q"), n);
    EXPECT_THAT(n, ElementsAre(12, 0, 0, 0));
    Poker::getPair3(cards("A 7 A"), n, n + 1);
    EXPECT_THAT(n, ElementsAre(1, 7, 0, 0));
    Poker::getFullHouse(cards("K 3 3 K 3"), n, n + 1);
    EXPECT_THAT(n, ElementsAre(3, 13, 0, 0));
    Poker::getFourOfAKind(cards("A 6 6 6 6"), n, n + 1);
    EXPECT_THAT(n, ElementsAre(6, 1, 0, 0));
    Poker::getTwoPairs(cards("8 4 J J 4"), n, n + 1, n + 2);
    EXPECT_THAT(n, ElementsAre(4, 11, 8, 0));
    Poker::getPair(cards("5 9 A 9 3"), n, n + 1, n + 2, n + 3);
    EXPECT_THAT(n, ElementsAre(9, 5, 1, 3));
}

TEST(PokerHands, RanksFiveCardHands) {
    // Kickers decide from the highest down, wherever they lie: nines with A 5 2 lose to nines with
    // A 5 3. The ace counts low in A 2 3 4 5, making it the weakest straight, but stays high in a
    // flush.
    expectAscending(
        Poker::compare,
        {"K Q J 9 7",      "K Q J 9 8",      "A 6 4 3 2",                                //
         "9 9 K Q J",      "3 9 9 4 A",      "9 9 A 5 2",     "9 9 A 5 3", "A A 2 3 4",  //
         "3 3 K K A",      "4 4 K K Q",      "K K 4 4 A",     "2 2 A A 3",               //
         "K K K A Q",      "A A A 2 3",                                                  //
         "A 2 3 4 5",      "2 3 4 5 6",      "9 T J Q K",     "T J Q K A",               //
         "Kh Qh Jh 9h 8h", "Ad 6d 4d 3d 2d",                                             //
         "2 2 2 A A",      "K K K 3 3",      "A A A 2 2",                                //
         "K K K K A",      "A A A A 2",                                                  //
         "As 2s 3s 4s 5s", "2h 3h 4h 5h 6h", "Tc Jc Qc Kc Ac"});
}

TEST(PokerHands, RanksThreeCardHands) {
    // K Q J ranks below A 3 2 because three cards in sequence count only as high cards.
    expectAscending(Poker::compare3, {"K Q 9", "K Q J", "A 3 2", "A 4 2", "2 2 3", "7 7 K", "A 7 7",
                                      "A A 2", "2 2 2", "K K K", "A A A"});
}

// What a tie gives depends on the category and the hand size: the first hand takes tied five-card
// pairs, while the second takes tied three-card threes of a kind.
TEST(PokerHands, BreaksTiesByCategory) {
    const auto againstItself = [](auto compare, const char* hand) {
        return compare(cards(hand), cards(hand));
    };
    EXPECT_EQ(againstItself(Poker::compare, "K Q J 9 7"), 0);
    EXPECT_EQ(againstItself(Poker::compare, "9 9 K Q J"), -1);
    EXPECT_EQ(againstItself(Poker::compare, "9 9 K K J"), 0);
    EXPECT_EQ(againstItself(Poker::compare, "2 3 4 5 6"), 0);
    EXPECT_EQ(againstItself(Poker::compare3, "K Q 9"), -1);
    EXPECT_EQ(againstItself(Poker::compare3, "7 7 K"), 0);
    EXPECT_EQ(againstItself(Poker::compare3, "7 7 7"), 1);
    // Equal threes or fours leave the other cards unread, so 0 does not mean that the hands are
    // equal.
    EXPECT_EQ(Poker::compare(cards("7 7 7 A K"), cards("7 7 7 2 3")), 0);
    EXPECT_EQ(Poker::compare(cards("7 7 7 A A"), cards("7 7 7 2 2")), 0);
    EXPECT_EQ(Poker::compare(cards("7 7 7 7 A"), cards("7 7 7 7 2")), 0);
}

TEST(PokerHands, ComparesAHeadWithAMiddleHoweverItsCardsLie) {
    // The head's three cards meet the strongest of the middle: A 9 5 beats A 9 4 3 2 on the third
    // card but ties with A 9 5 3 2, whose last two cards do not count. Equal threes go to the
    // middle.
    const struct {
        const char* head;
        const char* middle;
        int result;
    } cases[] = {
        {"2 2 3", "A K Q J 9", -1}, {"A A K", "2 2 3 3 4", 1}, {"A A A", "2 3 4 5 6", 1},
        {"A 9 5", "A 9 4 3 2", -1}, {"A 9 5", "A 9 5 3 2", 0}, {"K Q J", "A 6 4 3 2", 1},
        {"A A 2", "K K Q J 9", -1}, {"7 7 Q", "7 7 2 3 K", 1}, {"7 7 K", "7 7 2 3 A", 1},
        {"7 7 A", "7 7 2 3 K", -1}, {"7 7 K", "7 7 2 3 K", 0}, {"A A A", "K K K 2 3", -1},
        {"K K K", "A A A 2 3", 1},  {"8 8 8", "8 8 8 2 3", 1},
    };
    for (const auto& c : cases) {
        Cards middle = cards(c.middle);
        // next_permutation moves on in sorted order and reports false after the last one, so an
        // unsorted start would skip the orders before it.
        std::ranges::sort(middle);
        do {
            ASSERT_EQ(Poker::compare3And5(cards(c.head), middle), c.result)
                << c.head << " / " << Poker::stringFromCards(middle);
        } while (std::ranges::next_permutation(middle).found);
    }
}

TEST(PokerHands, ArrangesByNumberThenSuit) {
    Cards hand = cards("As 7h 2c 7d 7s");
    // The ace sorts as the highest number, and equal numbers go by suit with spades first. The
    // arrange call below turns this order round.
    Poker::arrangeByNumberBigFirst(hand);
    EXPECT_EQ(hand, cards("As 7s 7h 7d 2c"));
    Poker::arrange(hand, PokerHand::ThreeOfAKind);
    EXPECT_EQ(hand, cards("2c 7d 7h 7s As"));

    // In a straight from ace to five the ace moves to the front, while from ten to ace it stays
    // last. arrange3 leaves it last even in A 2 3.
    hand = cards("4s Ah 2s 5s 3s");
    Poker::arrange(hand, PokerHand::Straight);
    EXPECT_EQ(hand, cards("Ah 2s 3s 4s 5s"));
    hand = cards("As Ks Qs Js Ts");
    Poker::arrange(hand, PokerHand::StraightFlush);
    EXPECT_EQ(hand, cards("Ts Js Qs Ks As"));
    hand = cards("As 2s 3s");
    Poker::arrange3(hand, PokerHand::Straight);
    EXPECT_EQ(hand, cards("2s 3s As"));
}

}  // namespace
}  // namespace tavicard::poker
