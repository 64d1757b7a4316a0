/*
 * Checks the blackjack strategy against a chart, and the record kept of a player's choices. Each
 * chart row is split into hands and ten plays, each hand is tried against each up card of the
 * deck, and the up card's rank picks the column to compare with. Two shorter tests cover what the
 * chart leaves out: missing or extra banker cards, and how choices are stored.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "rules/BasicStrategyResult.h"
#include "support/Cards.h"

namespace tavicard::poker {
namespace {

using support::cards;
using testing::ElementsAre;

// Hands in one row share the same ten plays, so a hand that differs in even one column needs a row
// of its own.
struct ChartRow {
    const char* hands;
    const char* plays;
};

// clang-format off
constexpr ChartRow kChart[] = {
    //                           2  3  4  5  6  7  8  9  T  A
    // Pairs
    {"AA 88",                   "SP SP SP SP SP SP SP SP SP SP"},
    {"22 33 77",                "SP SP SP SP SP SP H  H  H  H"},
    {"44",                      "H  H  H  SP SP H  H  H  H  H"},
    {"55",                      "D  D  D  D  D  D  D  D  H  H"},
    {"66",                      "SP SP SP SP SP H  H  H  H  H"},
    {"99",                      "SP SP SP SP SP S  SP SP S  S"},
    {"TT JJ QQ KK",             "S  S  S  S  S  S  S  S  S  S"},
    // Hard 5 to 8, 9, 10, 11, 12, 13 and 14, 15, 16, 17 to 20
    {"23 24 25 34 26 35",       "H  H  H  H  H  H  H  H  H  H"},
    {"27 36 45",                "H  D  D  D  D  H  H  H  H  H"},
    {"28 37 46",                "D  D  D  D  D  D  D  D  H  H"},
    {"29 38 47 56",             "D  D  D  D  D  D  D  D  D  H"},
    {"2T 39 48 57",             "H  H  S  S  S  H  H  H  H  H"},
    {"3J 49 58 67 4Q 59 68",    "S  S  S  S  S  H  H  H  H  H"},
    {"5K 69 78",                "S  S  S  S  S  H  H  H  SU H"},
    {"6T 79",                   "S  S  S  S  S  H  H  SU SU SU"},
    {"7T 89 8J 9Q TJ",          "S  S  S  S  S  S  S  S  S  S"},
    // Soft
    {"A2 A3",                   "H  H  H  D  D  H  H  H  H  H"},
    {"A4 A5",                   "H  H  D  D  D  H  H  H  H  H"},
    {"A6",                      "H  D  D  D  D  H  H  H  H  H"},
    {"A7 7A",                   "S  D  D  D  D  S  S  H  H  H"},
    {"A8 A9 AT AK",             "S  S  S  S  S  S  S  S  S  S"},
    // Three cards or more: hard to 11, 12, 13 to 16, 17 to 21, bust
    {"222 223 224 234 235 236", "H  H  H  H  H  H  H  H  H  H"},
    {"444 AAT",                 "H  H  S  S  S  H  H  H  H  H"},
    {"445 446 555 T24 A69",     "S  S  S  S  S  H  H  H  H  H"},
    {"T34 882 A99 T55 777",     "S  S  S  S  S  S  S  S  S  S"},
    {"TT2 KQJ",                 "H  H  H  H  H  H  H  H  H  H"},
    // Three cards or more: soft 13 to 17, 18, 19 to 21
    {"AAA AA2 A22 A23 A24",     "H  H  H  H  H  H  H  H  H  H"},
    {"A25 AAA5",                "S  S  S  S  S  S  S  H  H  H"},
    {"A26 A27 AA9",             "S  S  S  S  S  S  S  S  S  S"},
    // One card
    {"A 2 9 K",                 "H  H  H  H  H  H  H  H  H  H"},
};
// clang-format on

std::vector<std::string> words(const char* text) {
    std::istringstream stream(text);
    // Extraction skips runs of blanks, so the chart's padding has no effect. The empty braces are
    // the end-of-stream iterator.
    return {std::istream_iterator<std::string>(stream), {}};
}

TEST(BasicStrategy, FollowsTheChartAgainstEveryUpCard) {
    // Card numbers modulo 13 start at the ace, which the chart puts last. Up card 25 gives 12, a
    // king, and so column 8, shared with ten, jack and queen.
    constexpr int kColumnOfRank[] = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8};
    for (const ChartRow& row : kChart) {
        const auto plays = words(row.plays);
        for (const std::string& hand : words(row.hands)) {
            for (int upCard = 0; upCard < kDeckSize; ++upCard) {
                const Strategy play = Poker::getBlackjackStrategy({upCard}, cards(hand));
                // A row with fewer than ten plays throws here instead of reading past its end.
                EXPECT_EQ(Poker::stringFromStrategy(play), plays.at(kColumnOfRank[upCard % 13]))
                    << hand << " against " << Poker::getCardName(upCard);
            }
        }
    }
}

TEST(BasicStrategy, ReadsOnlyTheBankersFirstCardAndTakesNoneForATwo) {
    // Sixteen stands against a six but surrenders to a ten-valued card, so Stand shows that the
    // king is ignored.
    EXPECT_EQ(Poker::getBlackjackStrategy(cards("6 K"), cards("T 6")), Strategy::Stand);
    EXPECT_EQ(Poker::getBlackjackStrategy({}, cards("T 6")), Strategy::Stand);
    // With the line before, this pins the default: sixteen stands only against 2 to 6, and within
    // that range nine hits only against 2.
    EXPECT_EQ(Poker::getBlackjackStrategy({}, cards("4 5")), Strategy::Hit);
    EXPECT_EQ(Poker::getBlackjackStrategy({}, {}), Strategy::Hit);
}

TEST(BasicStrategyResult, KeepsItsListsInStep) {
    BasicStrategyResult run;
    EXPECT_TRUE(run.record(Strategy::Surrender, cards("Ks 2"), cards("T 6")));
    EXPECT_FALSE(run.record(Strategy::Hit, {}, cards("8 8")));
    EXPECT_THAT(run.results, ElementsAre(true, false));
    EXPECT_THAT(run.chosenStrategies, ElementsAre(Strategy::Surrender, Strategy::Hit));
    EXPECT_THAT(run.playerHands, ElementsAre(cards("T 6"), cards("8 8")));
    // The king of spades is card 12. Without a banker card the list still gets an entry, 0, and so
    // stays as long as the others.
    EXPECT_THAT(run.bankerCards, ElementsAre(12, 0));
}

}  // namespace
}  // namespace tavicard::poker
