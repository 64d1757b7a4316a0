// The thirteen-card game: row scores, mis-set hands and naturals.

#include <algorithm>
#include <map>
#include <set>

#include "rules/Poker.h"

namespace tavicard::poker {
namespace {

constexpr int kWholeHand = 13;

struct Row {
    int first;
    int size;
};

// Each row starts where the one before ends, and the sizes add up to `kWholeHand`.
constexpr Row kHead{0, 3}, kMiddle{3, 5}, kTail{8, 5};

// The row is copied out because the poker functions read from index 0. A hand that ends inside the
// row throws `std::out_of_range`.
Cards cardsOf(const Cards& hand, Row row) {
    Cards cards;
    for (int i = 0; i < row.size; ++i) cards.push_back(hand.at(row.first + i));
    return cards;
}

/// A row pays one point, unless it is won with one of the `premiums`.
int scoreRow(const Cards& a, const Cards& b, Row row, const std::map<PokerHand, int>& premiums) {
    const auto rowOf = [row](const Cards& cards) {
        // Fewer than thirteen cards are taken to be the row itself and used as they are.
        return cards.size() < kWholeHand ? cards : cardsOf(cards, row);
    };
    // Three cards mark the head. The middle and tail share one size and therefore the same rules,
    // and differ only in their premiums.
    const bool isHead = row.size == kHead.size;
    const auto compare = isHead ? Poker::compare3 : Poker::compare;
    const auto classify = isHead ? Poker::calculateHandBy3Cards : Poker::calculateHandBy5Cards;

    // A tie is not above 0, so it counts as won by `a`.
    const bool secondWins = compare(rowOf(a), rowOf(b)) > 0;
    // Only the winner's category is looked up, so a strong hand that loses adds nothing. If `b`
    // wins the middle with four of a kind the result is 8; if `a` does, it is -8.
    const auto premium = premiums.find(classify(rowOf(secondWins ? b : a)));
    const int points = premium == premiums.end() ? 1 : premium->second;
    return secondWins ? points : -points;
}

// The values go into an ordered set, so `property` must return something that `<` can compare.
template <class Property>
int countDifferent(const Cards& cards, Property property) {
    std::set<decltype(property(0))> values;
    for (int card : cards) values.insert(property(card));
    return static_cast<int>(values.size());
}

// Works for any number of cards, unlike `isFlush`, which needs five and could not test the head.
bool isOneSuit(const Cards& cards) {
    return countDifferent(cards, Poker::getSuit) <= 1;
}

// Keeps type, points and test together, so that looking up a natural and searching for one use the
// same table.
struct Natural {
    NaturalType type;
    int points;
    bool (*holds)(const Cards&);
};

/// From the highest down.
constexpr Natural kNaturals[] = {
    {NaturalType::ThirteenOfOneSuit, 99, Poker::is13UniqueCardsSameSuit},
    {NaturalType::ThirteenRanks, 13, Poker::is13UniqueCards},
    {NaturalType::TwelveOfOneColor, 3, Poker::is12RedBlackCards},
    {NaturalType::NoFaceCards, 3, Poker::isNoFaceCards},
    {NaturalType::SixPairs, 3, Poker::is6Pairs},
    {NaturalType::ThreeFlushes, 3, Poker::is3Flushes},
    {NaturalType::ThreeStraights, 3, Poker::is3Straights},
};

// `NaturalType::None` has no entry and gives a null pointer, which callers must check.
const Natural* findNatural(NaturalType type) {
    const auto natural = std::ranges::find(kNaturals, type, &Natural::type);
    return natural == std::end(kNaturals) ? nullptr : natural;
}

}  // namespace

int Poker::compareHead(const Cards& a, const Cards& b) {
    return scoreRow(a, b, kHead, {{PokerHand::ThreeOfAKind, 3}});
}

int Poker::compareMiddle(const Cards& a, const Cards& b) {
    return scoreRow(
        a, b, kMiddle,
        {{PokerHand::FullHouse, 2}, {PokerHand::FourOfAKind, 8}, {PokerHand::StraightFlush, 10}});
}

int Poker::compareTail(const Cards& a, const Cards& b) {
    return scoreRow(a, b, kTail, {{PokerHand::FourOfAKind, 4}, {PokerHand::StraightFlush, 5}});
}

bool Poker::isMisSet(const Cards& hand) {
    const Cards middle = cardsOf(hand, kMiddle);
    // Negative means that the row in front is stronger. Equal rows are allowed.
    return compare(middle, cardsOf(hand, kTail)) < 0 ||
           compare3And5(cardsOf(hand, kHead), middle) < 0;
}

bool Poker::is3Straights(const Cards& hand) {
    return is3Straight(cardsOf(hand, kHead)) && isStraight(cardsOf(hand, kMiddle)) &&
           isStraight(cardsOf(hand, kTail));
}

bool Poker::is3Flushes(const Cards& hand) {
    return isOneSuit(cardsOf(hand, kHead)) && isOneSuit(cardsOf(hand, kMiddle)) &&
           isOneSuit(cardsOf(hand, kTail));
}

bool Poker::is6Pairs(const Cards& hand) {
    const Cards head = cardsOf(hand, kHead);
    const Cards middle = cardsOf(hand, kMiddle);
    const Cards tail = cardsOf(hand, kTail);
    // The rows must be known to hold their pairs before they are taken apart, or the getters below
    // would throw.
    if (!isPair3(head) || !isTwoPairs(middle) || !isTwoPairs(tail)) return false;

    // The rows hold five pairs, so the sixth must come from two of the three single cards. The
    // pair numbers are not needed and overwrite each other in `pair`.
    int pair = 0, headSingle = 0, middleSingle = 0, tailSingle = 0;
    getPair3(head, &pair, &headSingle);
    getTwoPairs(middle, &pair, &pair, &middleSingle);
    getTwoPairs(tail, &pair, &pair, &tailSingle);
    return headSingle == middleSingle || headSingle == tailSingle || middleSingle == tailSingle;
}

bool Poker::isNoFaceCards(const Cards& hand) {
    // The ace has number 1 here and passes, as does the ten.
    return std::ranges::all_of(hand, [](int card) { return getNumber(card) < kJack; });
}

bool Poker::is12RedBlackCards(const Cards& hand) {
    const auto red =
        std::ranges::count(hand, 1, [](int card) { return getCardColor(getSuit(card)); });
    // Twelve red cards and one black give min(12, 1) = 1. Thirteen of one colour give 0 and hold
    // too.
    return std::min(red, std::ssize(hand) - red) <= 1;
}

bool Poker::is13UniqueCards(const Cards& hand) {
    return countDifferent(hand, getNumber) == std::ssize(hand);
}

bool Poker::is13UniqueCardsSameSuit(const Cards& hand) {
    // Thirteen different cards of one suit must cover every rank, so the suit is all there is to
    // test.
    return isOneSuit(hand);
}

bool Poker::isNatural(const Cards& hand, NaturalType type) {
    const Natural* natural = findNatural(type);
    return natural && natural->holds(hand);
}

NaturalType Poker::getNaturalType(const Cards& hand) {
    // The first match wins, so the table's order decides. A hand of one suit also has thirteen
    // ranks and three flushes, but must be found as the highest.
    for (const Natural& natural : kNaturals) {
        if (natural.holds(hand)) return natural.type;
    }
    return NaturalType::None;
}

int Poker::getNaturalPoint(NaturalType type) {
    const Natural* natural = findNatural(type);
    return natural ? natural->points : 1;
}

}  // namespace tavicard::poker
