/*
 * Answers which move basic strategy recommends for a blackjack hand. The banker's first card
 * selects a column, and the player's hand selects a chart and a row: pairs if splitting is
 * allowed, else soft or hard totals. The cell found holds two moves, and the number of cards in
 * the hand decides between them.
 */
#include <algorithm>
#include <array>
#include <span>

#include "rules/Poker.h"

namespace tavicard::poker {
namespace {

/// A cell of the chart. Doubling and surrendering need two cards, so a cell also says what a
/// longer hand does instead.
struct Play {
    Strategy withTwoCards;
    Strategy otherwise;
};

constexpr Play S{Strategy::Stand, Strategy::Stand};
constexpr Play H{Strategy::Hit, Strategy::Hit};
constexpr Play P{Strategy::Split, Strategy::Split};
constexpr Play Dh{Strategy::Double, Strategy::Hit};
constexpr Play Ds{Strategy::Double, Strategy::Stand};
constexpr Play Rh{Strategy::Surrender, Strategy::Hit};

constexpr int kColumns = 10;

// Covers the keys `from` to `to`, both included.
struct Row {
    int from;
    int to;
    std::array<Play, kColumns> plays;
};

// clang-format off
constexpr Row kPairs[] = {  // by the value of one card
    //          2   3   4   5   6   7   8   9   T   A
    { 1,  1, {  P,  P,  P,  P,  P,  P,  P,  P,  P,  P}},
    { 2,  3, {  P,  P,  P,  P,  P,  P,  H,  H,  H,  H}},
    { 4,  4, {  H,  H,  H,  P,  P,  H,  H,  H,  H,  H}},
    { 5,  5, { Dh, Dh, Dh, Dh, Dh, Dh, Dh, Dh,  H,  H}},
    { 6,  6, {  P,  P,  P,  P,  P,  H,  H,  H,  H,  H}},
    { 7,  7, {  P,  P,  P,  P,  P,  P,  H,  H,  H,  H}},
    { 8,  8, {  P,  P,  P,  P,  P,  P,  P,  P,  P,  P}},
    { 9,  9, {  P,  P,  P,  P,  P,  S,  P,  P,  S,  S}},
    {10, 10, {  S,  S,  S,  S,  S,  S,  S,  S,  S,  S}},
};

// A total of 16 against a ten is Rh: surrender with two cards, hit with three or more. Totals
// below 9 have no row and so hit.
constexpr Row kHardTotals[] = {
    //          2   3   4   5   6   7   8   9   T   A
    { 9,  9, {  H, Dh, Dh, Dh, Dh,  H,  H,  H,  H,  H}},
    {10, 10, { Dh, Dh, Dh, Dh, Dh, Dh, Dh, Dh,  H,  H}},
    {11, 11, { Dh, Dh, Dh, Dh, Dh, Dh, Dh, Dh, Dh,  H}},
    {12, 12, {  H,  H,  S,  S,  S,  H,  H,  H,  H,  H}},
    {13, 14, {  S,  S,  S,  S,  S,  H,  H,  H,  H,  H}},
    {15, 15, {  S,  S,  S,  S,  S,  H,  H,  H, Rh,  H}},
    {16, 16, {  S,  S,  S,  S,  S,  H,  H, Rh, Rh, Rh}},
    {17, 21, {  S,  S,  S,  S,  S,  S,  S,  S,  S,  S}},
};

// A soft 18 against a 3 is Ds: double with two cards, stand with more.
constexpr Row kSoftTotals[] = {
    //          2   3   4   5   6   7   8   9   T   A
    {13, 14, {  H,  H,  H, Dh, Dh,  H,  H,  H,  H,  H}},
    {15, 16, {  H,  H, Dh, Dh, Dh,  H,  H,  H,  H,  H}},
    {17, 17, {  H, Dh, Dh, Dh, Dh,  H,  H,  H,  H,  H}},
    {18, 18, {  S, Ds, Ds, Ds, Ds,  S,  S,  H,  H,  H}},
    {19, 21, {  S,  S,  S,  S,  S,  S,  S,  S,  S,  S}},
};
// clang-format on

int columnFor(const Cards& banker) {
    // Without a banker's card the hand is played as if against a 2.
    if (banker.empty()) return 0;
    const int value = Poker::getBlackjackValue(banker.front());
    // Values 2 to 10 go to columns 0 to 8, and the ace, whose value is the low one, to column 9.
    return value == kLowAce ? kColumns - 1 : value - 2;
}

/// A hand that has no row hits.
Play lookUp(std::span<const Row> chart, int key, int column) {
    const auto row =
        std::ranges::find_if(chart, [key](const Row& r) { return r.from <= key && key <= r.to; });
    return row == chart.end() ? H : row->plays[column];
}

Play playFor(const Cards& hand, int column, bool maySplit) {
    // When splitting is not allowed, a pair is looked up by its total: two eights use the row for
    // hard 16.
    if (maySplit && Poker::canSplit(hand))
        return lookUp(kPairs, Poker::getBlackjackValue(hand[0]), column);
    int soft = 0, hard = 0;
    Poker::getBlackjackPoint(hand, &soft, &hard);
    // Equal totals mean that no ace counts high. A soft total above `kBlackjack` is no use either,
    // so the hard one is looked up.
    const bool isSoft = soft != hard && soft <= kBlackjack;
    return isSoft ? lookUp(kSoftTotals, soft, column) : lookUp(kHardTotals, hard, column);
}

}  // namespace

Strategy Poker::getBlackjackStrategy(const Cards& banker, const Cards& player, bool maySplit) {
    const Play play = playFor(player, columnFor(banker), maySplit);
    return player.size() == 2 ? play.withTwoCards : play.otherwise;
}

}  // namespace tavicard::poker
