/*
 * Checks a six-deck shoe by drawing from shuffled and stacked ones and asking what is left, when a
 * shuffle is due and how many decks that makes.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "rules/Shoe.h"
#include "support/EngineTest.h"

namespace tavicard {
namespace {

using ShoeTest = support::EngineTest;

Shoe afterDealing(int count) {
    Shoe shoe;
    shoe.shuffle();
    for (int i = 0; i < count; ++i) shoe.draw();
    return shoe;
}

TEST_F(ShoeTest, HoldsSixOfEveryCardInANewOrderEachTime) {
    const poker::Cards cards = afterDealing(0).cards();
    ASSERT_EQ(cards.size(), 312u);
    for (int card = 0; card < 52; ++card) EXPECT_EQ(std::ranges::count(cards, card), 6) << card;
    EXPECT_NE(afterDealing(0).cards(), cards);
}

TEST_F(ShoeTest, PicksEachCardFromThoseThatAreLeft) {
    // A constant 311 leaves the remainders 311, 0, 1 and 2 when divided by 312, 311, 310 and 309
    // cards, which picks 51, 0, 2 and 4 if the gap closes after each draw.
    engine::setRandomSource([] { return 311u; });
    Shoe shoe;
    for (int card : {51, 0, 2, 4}) EXPECT_EQ(shoe.draw(), card);
}

TEST_F(ShoeTest, DealsAStackInOrderAndThenShuffles) {
    Shoe shoe({7, 30});
    EXPECT_EQ(shoe.draw(), 7);
    EXPECT_EQ(shoe.draw(), 30);
    EXPECT_TRUE(shoe.isUsedUp());
    const int card = shoe.draw();
    EXPECT_EQ(card, shoe.cards().front());
    EXPECT_EQ(shoe.remaining(), 311);
}

// The limit itself counts as deep enough: 234 of 312 is exactly 75%, while 281 is the first count
// above 90% (280.8).
TEST_F(ShoeTest, IsDueForAShuffleWhenEmptyOrDealtDeepEnough) {
    EXPECT_TRUE(Shoe().isDueForShuffle(90));
    EXPECT_FALSE(afterDealing(280).isDueForShuffle(90));
    EXPECT_TRUE(afterDealing(281).isDueForShuffle(90));
    EXPECT_FALSE(afterDealing(233).isDueForShuffle(75));
    EXPECT_TRUE(afterDealing(234).isDueForShuffle(75));
}

TEST_F(ShoeTest, CountsDecksLeftInHalves) {
    // Part of a half deck counts as a whole half, so 27 cards make 1 deck and 1 card makes 0.5,
    // but an empty shoe gives 1 and not 0.
    for (auto [left, decks] : {std::pair{312, 6.f}, {27, 1.f}, {26, .5f}, {1, .5f}, {0, 1.f}}) {
        EXPECT_EQ(afterDealing(312 - left).decksLeft(), decks) << left;
    }
}

}  // namespace
}  // namespace tavicard
