/*
 * Checks the two houses, which own the shoe and do the book-keeping beneath a round: one bets
 * chips by the count, the other trains decisions. Shoes made of known cards fix the count and the
 * depth, so bets, payouts and shuffles can be stated as exact numbers. A chip round runs from
 * placeBet through settle to closeRound, and the wallet passed to the house changes at that last
 * step.
 */
#include <set>

#include <gmock/gmock.h>

#include "support/Cards.h"
#include "support/EngineTest.h"
#include "table/ChipHouse.h"
#include "table/TrainingHouse.h"

namespace tavicard {
namespace {

using poker::Cards;
using poker::Poker;
using poker::Strategy;
using support::cards;
using Mode = TrainingMode::Mode;
using HouseTest = support::EngineTest;

// Twice this still fits in 64 signed bits, three times does not, so careless multiplication of a
// bet or payout would overflow.
constexpr std::int64_t kMostChips = 4'000'000'000'000'000'000;

Shoe shoeOf(int size, std::string_view card) {
    return Shoe(Cards(size, cards(card).front()));
}

// The dealt cards are thrown away; what matters is how far the shoe and the count move.
void deal(House& house, int count) {
    Cards dealt;
    for (int i = 0; i < count; ++i) house.deliverBankerCard(dealt);
}

TEST_F(HouseTest, BetsByBalanceAndTrueCount) {
    // The base bet is balance over unit, rounded to nearest: 1'500 / 1000 gives 2, 400 / 1000
    // gives 0. The true count divides by decks left in half-deck steps and rounds down: 27 cards
    // count as a whole deck, so 3 stays 3, while 26 count as half, so 1 becomes 2. With 78 left,
    // +1 gives 0 but -1 gives -1.
    struct Case {
        std::int64_t balance;
        int unit, runningCount, cardsLeft, trueCount;
        std::int64_t bet;
    };
    const Case cases[] = {
        {10'000, 1000, 0, 312, 0, 10},
        {1'500, 1000, 0, 312, 0, 2},
        {400, 1000, 9, 52, 9, 0},
        {10'000, 1000, -1, 78, -1, 10},
        {10'000, 1000, 1, 78, 0, 10},
        {10'000, 1000, 3, 104, 1, 10},
        {10'000, 1000, 1, 26, 2, 30},
        {10'000, 1000, 3, 27, 3, 60},
        {10'000, 1000, 4, 52, 4, 100},
        {1'500, 1000, 5, 52, 5, 30},
        {10'000, 10, 40, 52, 40, 20'000},
        {-500, 10, 0, 312, 0, 0},
        {kMostChips, 10, 6, 52, 6, 800'000'000'000'000'000},
    };
    // Copied because the house needs a wallet it can change, and the table of cases is const.
    for (Case c : cases) {
        // Fours count +1 and kings -1, so dealing this many cards of one rank reaches the running
        // count and leaves exactly cardsLeft in the shoe.
        const int seen = std::abs(c.runningCount);
        ChipHouse house(c.balance, shoeOf(seen + c.cardsLeft, c.runningCount < 0 ? "K" : "4"));
        house.setBetUnit(c.unit);
        deal(house, seen);
        house.placeBet();
        EXPECT_EQ(house.getTrueCount(), c.trueCount);
        EXPECT_EQ(house.bet(), c.bet) << c.balance << " at " << c.trueCount;
    }
}

TEST_F(HouseTest, RoundsOddChipsDownAndSaturates) {
    const auto after = [](std::int64_t wallet, int unit, BlackjackHandResult result) {
        ChipHouse house(wallet);
        house.setBetUnit(unit);
        house.placeBet();
        house.settle({.result = result});
        house.closeRound();
        return wallet;
    };
    // The bet is 300 / 100 = 3. Half of it is 1.5, of which 1 is lost; one and a half times it is
    // 4.5, of which 4 is paid.
    EXPECT_EQ(after(300, 100, BlackjackHandResult::PlayerSurrender), 299);
    EXPECT_EQ(after(300, 100, BlackjackHandResult::Blackjack), 304);
    EXPECT_EQ(after(kMostChips, 10, BlackjackHandResult::Blackjack), kMostChips);
}

TEST_F(HouseTest, KeepsChipsBoughtDuringARound) {
    std::int64_t wallet = 100;
    ChipHouse house(wallet);
    house.setBetUnit(1);
    house.placeBet();
    house.settle({.result = BlackjackHandResult::DealerWin});
    EXPECT_EQ(wallet, 100) << "the round is not over";

    wallet += 5'000;
    // Closing applies the loss as a difference, 5'100 - 100, instead of writing back a balance
    // remembered from the start of the round.
    EXPECT_TRUE(house.closeRound());
    EXPECT_EQ(wallet, 5'000);
    wallet += 70;
    house.openRound();
    EXPECT_EQ(house.balance(), 5'070);
}

TEST_F(HouseTest, ShufflesAtItsOwnDepth) {
    std::int64_t wallet = 0;
    ChipHouse table(wallet, shoeOf(312, "4"));
    TrainingHouse trainer(Mode::AllCards, 5, shoeOf(312, "4"));
    // The chip table shuffles after 281 of 312 cards, about nine tenths, and the trainer after
    // 234, three quarters. One card fewer must not trigger it.
    for (const auto& [house, depth] : {std::pair<House*, int>{&table, 281}, {&trainer, 234}}) {
        deal(*house, depth - 1);
        EXPECT_FALSE(house->shuffleIfDue());
        deal(*house, 1);
        EXPECT_TRUE(house->shuffleIfDue());
        EXPECT_EQ(house->shoe().remaining(), 312);
    }
    EXPECT_EQ(table.runningCount(), 0);
}

TEST_F(HouseTest, DealsOnWhenTheShoeRunsOutInARound) {
    std::int64_t wallet = 0;
    ChipHouse table(wallet, shoeOf(9, "4"));
    deal(table, 9);
    Cards banker;
    EXPECT_TRUE(table.deliverBankerCard(banker));
    // A full new shoe replaces the nine cards, and one card has left it. The count starts again
    // with that card alone.
    EXPECT_EQ(table.shoe().remaining(), 311);
    EXPECT_EQ(table.runningCount(), Poker::getCount(banker.front()));

    TrainingHouse trainer(Mode::AllCards, 5, Shoe(cards("5h")));
    EXPECT_EQ(trainer.dealFirstHand(), cards("5h As"));
}

TEST_F(HouseTest, TrainerBurnsOnlyTheCardThatWouldMakeABlackjack) {
    // After the ten, both aces that would make a blackjack are passed over and the king is dealt.
    // The last ace comes as a third card, where 21 is no blackjack, so it stays.
    TrainingHouse house(Mode::AllCards, 5, Shoe(cards("Ts Ah Ac Kd Ad")));
    Cards hand = house.dealFirstHand();
    house.deliverPlayerCard(hand);
    EXPECT_EQ(hand, cards("Ts Kd Ad"));
}

TEST_F(HouseTest, TrainerDealsTheHandsOfItsMode) {
    using Numbers = std::set<std::pair<int, int>>;
    const std::pair<Mode, bool (*)(int, int)> modes[] = {
        {Mode::AllCards, [](int a, int b) { return std::min(a, b) != 1 || std::max(a, b) < 10; }},
        {Mode::SoftOnly, [](int a, int b) { return a == 1 && b < 10; }},
        {Mode::PairOnly, [](int a, int b) { return a == b; }},
        {Mode::HardOnly, [](int a, int b) { return (a == 10 || a == 11) && b != 1; }},
    };
    // Comparing sets works both ways: no unwanted hand may appear, and each wanted one must. The
    // widest mode has 169 - 8 = 161 ordered pairs, which 5'000 hands cover with a wide margin.
    for (const auto& [mode, fits] : modes) {
        Numbers wanted, dealt;
        for (int a = 1; a <= 13; ++a)
            for (int b = 1; b <= 13; ++b)
                if (fits(a, b)) wanted.emplace(a, b);
        TrainingHouse house(mode, 5);
        for (int i = 0; i < 5'000; ++i) {
            house.shuffleIfDue();
            const Cards hand = house.dealFirstHand();
            dealt.emplace(Poker::getNumber(hand.at(0)), Poker::getNumber(hand.at(1)));
        }
        EXPECT_EQ(dealt, wanted);
    }
}

TEST_F(HouseTest, TrainerJudgesAPairByItsTotalWhenItCannotBeSplit) {
    struct Case {
        const char *pair, *banker;
        Strategy right;
    };
    for (const Case& c : {Case{"A A", "6", Strategy::Hit},
                          {"8 8", "6", Strategy::Stand},
                          {"8 8", "T", Strategy::Surrender},
                          {"2 2", "5", Strategy::Hit}}) {
        TrainingHouse house(Mode::PairOnly, 3);
        // Three hands leave room for one more split, so the total-based answer is wrong and Split
        // is right. The fourth hand added below takes that room away, and the same answer becomes
        // right.
        Round round{RoundState::WaitAction, std::vector(3, Hand{cards(c.pair)}), cards(c.banker)};
        house.noteDecision(c.right, round);
        house.noteDecision(Strategy::Split, round);
        EXPECT_TRUE(house.closeRound());
        round.hands.emplace_back();
        house.noteDecision(c.right, round);
        EXPECT_THAT(house.record().results, testing::ElementsAre(false, true, true)) << c.pair;
        // The trainer was made for three decisions, so closing after the second goes on and after
        // the third does not.
        EXPECT_FALSE(house.closeRound());
    }
}

}  // namespace
}  // namespace tavicard
