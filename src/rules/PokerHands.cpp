// Classifying, comparing and sorting poker hands of three and five cards.

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "rules/Poker.h"

namespace tavicard::poker {
namespace {

// Only a tie converts to false, which lets the comparisons return a decided category at once and
// go on to the numbers otherwise.
constexpr int kFirstWins = -1, kTie = 0, kSecondWins = 1;

template <std::size_t N>
using Numbers = std::array<int, N>;

/// The numbers of the first N cards, highest first, with the ace high.
template <std::size_t N>
Numbers<N> ranked(const Cards& hand) {
    Numbers<N> numbers;
    // The array has a fixed size, so a short hand must throw here. Cards after the first N are
    // ignored.
    for (std::size_t i = 0; i < N; ++i) numbers[i] = Poker::getNumberAEqual14(hand.at(i));
    // Sorting also puts equal numbers side by side, which the `holds` tests below rely on.
    std::ranges::sort(numbers, std::greater{});
    return numbers;
}

// `takeSets` counts the ace as 1. Without this step an ace would lose to a two in `strength`.
int aceHigh(int number) {
    return number == kLowAce ? kHighAce : number;
}

/// The top number of a straight, or 0 when the numbers are none.
template <std::size_t N>
int straightTop(Numbers<N> numbers) {
    // An ace without a king can only be the low end: 14,5,4,3,2 becomes 5,4,3,2,1 with 5 on top.
    // In 14,13,4,3,2 the ace stays high and the gap after the king rules the hand out. The array
    // is a copy, so the caller's numbers keep their order.
    if (numbers[0] == kHighAce && numbers[1] != kKing) {
        std::shift_left(numbers.begin(), numbers.end(), 1);
        numbers.back() = kLowAce;
    }
    // Equal neighbours count as a gap too, so a hand with a pair is no straight. Numbers start at
    // 1, which leaves 0 free to mean none.
    const auto gap = [](int higher, int lower) { return higher != lower + 1; };
    return std::ranges::adjacent_find(numbers, gap) == numbers.end() ? numbers[0] : 0;
}

// Expects sorted numbers: when both ends of a window of `count` cards are equal, so are the cards
// between them. In 13,13,13,5,2 a count of 3 compares the first and third numbers.
template <std::size_t N>
bool holdsOfAKind(const Numbers<N>& numbers, std::size_t count) {
    for (std::size_t i = 0; i + count <= N; ++i) {
        if (numbers[i] == numbers[i + count - 1]) return true;
    }
    return false;
}

// In sorted order the middle card belongs to the three, which may stand at either end: 9,9,9,4,4
// or 9,9,4,4,4.
bool holdsFullHouse(const Numbers<5>& n) {
    return n[0] == n[1] && n[3] == n[4] && (n[2] == n[1] || n[2] == n[3]);
}

// The odd card may come last, in the middle or first: 13,13,5,5,2 or 13,13,7,5,5 or 14,13,13,5,5.
// Four of a kind and a full house pass as well, so callers that need the exact category must test
// those first.
bool holdsTwoPairs(const Numbers<5>& n) {
    return (n[0] == n[1] && (n[2] == n[3] || n[3] == n[4])) || (n[1] == n[2] && n[3] == n[4]);
}

/// The numbers of a hand's sets, and of the cards left over, in order of first appearance.
struct Parts {
    // One entry for each set, not for each card: four nines taken in pairs give 9,9.
    std::vector<int> sets;
    // One entry for each card, so the pair of a full house appears twice when threes are taken
    // out.
    std::vector<int> rest;
};

/// Takes as many sets of `setSize` equal numbers out of the first `handSize` cards as they hold.
Parts takeSets(const Cards& hand, int setSize, int handSize = 5) {
    // A hand shorter than `handSize` gives fewer numbers instead of a read past its end.
    std::vector<int> numbers(std::min<std::size_t>(handSize, hand.size()));
    std::transform(hand.begin(), hand.begin() + std::ssize(numbers), numbers.begin(),
                   Poker::getNumber);
    Parts parts;
    while (!numbers.empty()) {
        const int number = numbers.front();
        // Erasing removes every copy of the number and returns how many there were, so each pass
        // shrinks the list and the loop ends.
        const auto held = std::erase(numbers, number);
        // Three equal numbers with a `setSize` of 2 make one set and leave one card in `rest`.
        parts.sets.insert(parts.sets.end(), held / setSize, number);
        parts.rest.insert(parts.rest.end(), held % setSize, number);
    }
    return parts;
}

// Throws `std::out_of_range` when the hand has fewer parts than there are targets, so callers must
// know the category first. Surplus parts are ignored.
void writeOut(const Parts& parts, std::initializer_list<int*> sets,
              std::initializer_list<int*> rest = {}) {
    for (std::size_t i = 0; int* target : sets) *target = parts.sets.at(i++);
    for (std::size_t i = 0; int* target : rest) *target = parts.rest.at(i++);
}

/// What decides between hands with sets of one size: the sets from the highest down, then the
/// best `kickers` of the other cards.
std::vector<int> strength(const Cards& hand, int setSize, int kickers, int handSize = 5) {
    // For K,5,A,5,9 with pairs and three kickers, the sets are 5 and the rest 13,1,9. Raising the
    // ace and sorting gives 14,13,9, and the result is 5,14,13,9.
    auto [sets, rest] = takeSets(hand, setSize, handSize);
    for (std::vector<int>* numbers : {&sets, &rest}) {
        // Aces must be raised before the sort, or they would end up last and be cut off as the
        // worst kickers.
        std::ranges::transform(*numbers, numbers->begin(), aceHigh);
        std::ranges::sort(*numbers, std::greater{});
    }
    // Drops the lower cards, or fills up with zeros if there are too few.
    rest.resize(kickers);
    sets.insert(sets.end(), rest.begin(), rest.end());
    return sets;
}

// Takes categories, single numbers, arrays and vectors alike. Arrays and vectors compare from the
// front, so a later number matters only when all earlier ones are equal.
template <class Strength>
int stronger(const Strength& a, const Strength& b, int onTie = kTie) {
    if (a == b) return onTie;
    return a > b ? kFirstWins : kSecondWins;
}

/// A head against a hand of `otherSize` cards, when both are pairs or both threes of a kind.
int compareHeadSets(const Cards& head, const Cards& other, int otherSize, PokerHand category) {
    // A head with a pair has just one other card, so a longer hand also brings only its best
    // kicker.
    if (category == PokerHand::Pair) {
        return stronger(strength(head, 2, 1, 3), strength(other, 2, 1, otherSize));
    }
    return stronger(strength(head, 3, 0, 3), strength(other, 3, 0, otherSize), kSecondWins);
}

// The suit settles equal numbers, so different cards never tie and the sorted order does not
// depend on the order they came in.
std::pair<int, Suit> displayOrder(int card) {
    return {Poker::getNumberAEqual14(card), Poker::getSuit(card)};
}

}  // namespace

bool Poker::isFlush(const Cards& hand) {
    // Reading the fifth card first makes a short hand throw before the iterator range below could
    // pass its end.
    const Suit suit = getSuit(hand.at(4));
    return std::all_of(hand.begin(), hand.begin() + 4,
                       [suit](int card) { return getSuit(card) == suit; });
}

bool Poker::isStraight(const Cards& hand) {
    return straightTop(ranked<5>(hand)) != 0;
}

bool Poker::isFourOfAKind(const Cards& hand) {
    return holdsOfAKind(ranked<5>(hand), 4);
}

bool Poker::isFullHouse(const Cards& hand) {
    return holdsFullHouse(ranked<5>(hand));
}

bool Poker::isThreeOfAKind(const Cards& hand) {
    return holdsOfAKind(ranked<5>(hand), 3);
}

bool Poker::isTwoPairs(const Cards& hand) {
    return holdsTwoPairs(ranked<5>(hand));
}

bool Poker::isPair(const Cards& hand) {
    return holdsOfAKind(ranked<5>(hand), 2);
}

PokerHand Poker::calculateHandBy5Cards(const Cards& hand) {
    const Numbers<5> numbers = ranked<5>(hand);
    const bool straight = straightTop(numbers) != 0;
    // Flushes and straights can be tested before the sets because five different numbers make them
    // up in a single deck, which rules out a pair.
    if (isFlush(hand)) return straight ? PokerHand::StraightFlush : PokerHand::Flush;
    if (straight) return PokerHand::Straight;
    // From here the order matters: four of a kind also passes the tests for three and for two
    // pairs, and a full house passes those for three, two pairs and a pair.
    if (holdsOfAKind(numbers, 4)) return PokerHand::FourOfAKind;
    if (holdsFullHouse(numbers)) return PokerHand::FullHouse;
    if (holdsOfAKind(numbers, 3)) return PokerHand::ThreeOfAKind;
    if (holdsTwoPairs(numbers)) return PokerHand::TwoPairs;
    return holdsOfAKind(numbers, 2) ? PokerHand::Pair : PokerHand::HighCard;
}

bool Poker::isPair3(const Cards& hand) {
    return holdsOfAKind(ranked<3>(hand), 2);
}

bool Poker::is3Straight(const Cards& hand) {
    return straightTop(ranked<3>(hand)) != 0;
}

PokerHand Poker::calculateHandBy3Cards(const Cards& hand) {
    // Three equal cards also pass `isPair3`, so they must be tested first.
    if (holdsOfAKind(ranked<3>(hand), 3)) return PokerHand::ThreeOfAKind;
    return isPair3(hand) ? PokerHand::Pair : PokerHand::HighCard;
}

bool Poker::isNext(int a, int b) {
    return b == a + 1 || (a == kKing && b == kLowAce);
}

void Poker::getPair(const Cards& hand, int* pair, int* first, int* second, int* third) {
    writeOut(takeSets(hand, 2), {pair}, {first, second, third});
}

void Poker::getPair3(const Cards& hand, int* pair, int* single) {
    writeOut(takeSets(hand, 2, 3), {pair}, {single});
}

void Poker::getTwoPairs(const Cards& hand, int* firstPair, int* secondPair, int* single) {
    writeOut(takeSets(hand, 2), {firstPair, secondPair}, {single});
}

void Poker::getThreeOfAKind(const Cards& hand, int* three) {
    writeOut(takeSets(hand, 3), {three});
}

void Poker::getFullHouse(const Cards& hand, int* three, int* pair) {
    // The pair is left in `rest` as two equal entries, of which the first is written.
    writeOut(takeSets(hand, 3), {three}, {pair});
}

void Poker::getFourOfAKind(const Cards& hand, int* four, int* single) {
    writeOut(takeSets(hand, 4), {four}, {single});
}

int Poker::compare(const Cards& a, const Cards& b) {
    const PokerHand category = calculateHandBy5Cards(a);
    // The enumerators of `PokerHand` rise in strength, so comparing them ranks the categories.
    // Moving one would change who wins.
    if (const int result = stronger(category, calculateHandBy5Cards(b))) return result;
    switch (category) {
        case PokerHand::Pair: return comparePair(a, b);
        case PokerHand::TwoPairs: return compareTwoPairs(a, b);
        case PokerHand::ThreeOfAKind: return compareThreeOfAKind(a, b);
        case PokerHand::FullHouse: return compareFullHouse(a, b);
        case PokerHand::FourOfAKind: return compareFourOfAKind(a, b);
        case PokerHand::Straight:
        case PokerHand::StraightFlush: return compareStraightFlush(a, b);
        // Only flushes and high cards get here, and both are decided by their five numbers.
        default: return compareFlush(a, b);
    }
}

int Poker::compareFlush(const Cards& a, const Cards& b) {
    return stronger(ranked<5>(a), ranked<5>(b));
}

int Poker::comparePair(const Cards& a, const Cards& b) {
    return stronger(strength(a, 2, 3), strength(b, 2, 3), kFirstWins);
}

int Poker::compareTwoPairs(const Cards& a, const Cards& b) {
    return stronger(strength(a, 2, 1), strength(b, 2, 1));
}

int Poker::compareThreeOfAKind(const Cards& a, const Cards& b) {
    // No kickers are needed, as two hands from one deck cannot both hold three cards of the same
    // number.
    return stronger(strength(a, 3, 0), strength(b, 3, 0));
}

int Poker::compareFullHouse(const Cards& a, const Cards& b) {
    // Taking out threes leaves the pair in `rest`, where no kicker asks for it, so the three alone
    // decides.
    return compareThreeOfAKind(a, b);
}

int Poker::compareFourOfAKind(const Cards& a, const Cards& b) {
    return stronger(strength(a, 4, 0), strength(b, 4, 0));
}

int Poker::compareStraightFlush(const Cards& a, const Cards& b) {
    // Five to ace has 5 on top and is the lowest straight; ten to ace has 14 and is the highest.
    return stronger(straightTop(ranked<5>(a)), straightTop(ranked<5>(b)));
}

int Poker::compare3(const Cards& a, const Cards& b) {
    const PokerHand category = calculateHandBy3Cards(a);
    if (const int result = stronger(category, calculateHandBy3Cards(b))) return result;
    if (category == PokerHand::HighCard) return compareThreeCardZitch(a, b);
    return compareHeadSets(a, b, 3, category);
}

int Poker::compareThreeCardZitch(const Cards& a, const Cards& b) {
    const int result = stronger(ranked<3>(a), ranked<3>(b), kFirstWins);
    engine::log("three card zitch: {}", result);
    return result;
}

int Poker::compare3And5(const Cards& head, const Cards& middle) {
    const PokerHand category = calculateHandBy3Cards(head);
    // The head is at most three of a kind but meets the full scale of the middle, so a pair in
    // front loses to any straight or flush behind it.
    if (const int result = stronger(category, calculateHandBy5Cards(middle))) return result;
    if (category != PokerHand::HighCard) return compareHeadSets(head, middle, 5, category);
    const Numbers<3> front = ranked<3>(head);
    const Numbers<5> behind = ranked<5>(middle);
    engine::log("cards(A) {} {} {}", head[0], head[1], head[2]);
    engine::log("cards(B) {} {} {}", front[0], front[1], front[2]);
    // Only the middle's three highest cards count: A,K,5 in front of A,K,5,4,3 is a tie.
    return stronger(front, Numbers<3>{behind[0], behind[1], behind[2]});
}

void Poker::arrangeByNumberSmallFirst(Cards& hand) {
    std::ranges::sort(hand, std::less{}, displayOrder);
}

void Poker::arrangeByNumberBigFirst(Cards& hand) {
    std::ranges::sort(hand, std::greater{}, displayOrder);
}

void Poker::arrangeStraight(Cards& hand) {
    arrangeByNumberSmallFirst(hand);
    // The sort leaves the lowest straight as 2,3,4,5,A. A hand such as 2,3,9,10,A would match too,
    // so the hand must already be known to be a straight.
    if (getNumber(hand.at(0)) == 2 && getNumber(hand.at(4)) == kLowAce) {
        // The braces copy the five cards before the assignment replaces the hand they come from.
        hand = {hand[4], hand[0], hand[1], hand[2], hand[3]};
    }
}

void Poker::arrange(Cards& hand, PokerHand category) {
    if (category == PokerHand::Straight || category == PokerHand::StraightFlush) {
        arrangeStraight(hand);
    } else {
        arrangeByNumberSmallFirst(hand);
    }
}

void Poker::arrange3(Cards& hand, PokerHand) {
    // `calculateHandBy3Cards` reports no straights, so the ace can stay at the high end here.
    arrangeByNumberSmallFirst(hand);
}

}  // namespace tavicard::poker
