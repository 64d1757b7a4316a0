#pragma once

#include <string>
#include <vector>

namespace tavicard::poker {

/// A card is a number from 0 to 51: four runs of ace to king, one for each suit.
using Cards = std::vector<int>;

constexpr int kRanks = 13;
constexpr int kDeckSize = 52;
constexpr int kBlackjack = 21;

/// Card numbers, as `getNumber` and `getNumberAEqual14` give them.
constexpr int kLowAce = 1, kTen = 10, kJack = 11, kKing = 13, kHighAce = 14;

/// From the weakest to the strongest. The deck starts with the spades.
enum class Suit { Diamonds = 1, Clubs, Hearts, Spades };

enum class Strategy { Stand, Hit, Double, Surrender, Split };

enum class PokerHand {
    HighCard,
    Pair,
    TwoPairs,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
};

/// The thirteen-card hands that win without being compared row by row.
enum class NaturalType {
    None,
    ThreeStraights,
    ThreeFlushes,
    SixPairs,
    NoFaceCards,
    TwelveOfOneColor,
    ThirteenRanks,
    ThirteenOfOneSuit,
};

/// The rules of cards and hands. Nothing here keeps state.
class Poker {
public:
    Poker() = delete;

    // Cards.

    static Suit getSuit(int card);
    /// 0 for black, 1 for red.
    static int getCardColor(Suit suit);
    /// 1 for the ace to 13 for the king.
    static int getNumber(int card);
    static int getNumberAEqual14(int card);
    /// What the card is worth in blackjack, the ace counting 1.
    static int getBlackjackValue(int card);
    /// The Hi-Lo value.
    static int getCount(int card);
    static std::string getCardName(int card);

    // Blackjack hands.

    /// The soft total counts one ace as 11, even when that passes 21.
    static void getBlackjackPoint(const Cards& hand, int* soft, int* hard);
    static int getBestBlackjackPoint(const Cards& hand);
    static bool isBlackjack(const Cards& hand);
    /// Whether the hand is a single card that the next one could turn into a blackjack.
    static bool mayBlackjack(const Cards& hand);
    /// Only two cards of one rank split: a ten and a jack do not.
    static bool canSplit(const Cards& hand);
    /// The basic-strategy play against the banker's first card, or against a two if there is none.
    /// A pair that may not be split is played by its total.
    static Strategy getBlackjackStrategy(const Cards& banker, const Cards& player,
                                         bool maySplit = true);

    /// "A,10,K"
    static std::string stringFromCards(const Cards& hand);
    static std::string stringFromStrategy(Strategy strategy);

    // Five-card poker hands. Only the first five cards count; fewer throw `std::out_of_range`.
    // A test also holds for a better hand that contains its own: a full house is a pair.

    static bool isFlush(const Cards& hand);
    /// The ace is high or low, but no straight goes round the corner.
    static bool isStraight(const Cards& hand);
    static bool isFourOfAKind(const Cards& hand);
    static bool isFullHouse(const Cards& hand);
    static bool isThreeOfAKind(const Cards& hand);
    static bool isTwoPairs(const Cards& hand);
    static bool isPair(const Cards& hand);
    static PokerHand calculateHandBy5Cards(const Cards& hand);

    // Three-card poker hands, likewise.

    static bool isPair3(const Cards& hand);
    static bool is3Straight(const Cards& hand);
    /// A high card, a pair or three of a kind.
    static PokerHand calculateHandBy3Cards(const Cards& hand);
    /// Whether the number `b` follows the number `a`; the ace follows the king.
    static bool isNext(int a, int b);

    // The parts of a hand of the named category, as card numbers with the ace as 1. Parts of equal
    // size come in the order of their first appearance.

    static void getPair(const Cards& hand, int* pair, int* first, int* second, int* third);
    static void getPair3(const Cards& hand, int* pair, int* single);
    static void getTwoPairs(const Cards& hand, int* firstPair, int* secondPair, int* single);
    static void getThreeOfAKind(const Cards& hand, int* three);
    static void getFullHouse(const Cards& hand, int* three, int* pair);
    static void getFourOfAKind(const Cards& hand, int* four, int* single);

    // Comparisons: -1 when the first hand is stronger, 1 when the second is, and 0 for a tie.

    static int compare(const Cards& a, const Cards& b);
    /// Also compares high cards.
    static int compareFlush(const Cards& a, const Cards& b);
    /// A tie goes to `a`.
    static int comparePair(const Cards& a, const Cards& b);
    static int compareTwoPairs(const Cards& a, const Cards& b);
    static int compareThreeOfAKind(const Cards& a, const Cards& b);
    static int compareFullHouse(const Cards& a, const Cards& b);
    static int compareFourOfAKind(const Cards& a, const Cards& b);
    /// Also compares plain straights.
    static int compareStraightFlush(const Cards& a, const Cards& b);
    /// Three cards each. Equal high cards go to `a`, equal threes of a kind to `b`.
    static int compare3(const Cards& a, const Cards& b);
    /// Three high cards each. A tie goes to `a`.
    static int compareThreeCardZitch(const Cards& a, const Cards& b);
    /// Equal threes of a kind go to the middle.
    static int compare3And5(const Cards& head, const Cards& middle);

    // The thirteen-card game: cards 0 to 2 are the head, 3 to 7 the middle and 8 to 12 the tail.

    /// The points for one row, given alone or within the whole hand: negative for `a`, positive
    /// for `b`.
    static int compareHead(const Cards& a, const Cards& b);
    static int compareMiddle(const Cards& a, const Cards& b);
    static int compareTail(const Cards& a, const Cards& b);
    /// Whether a row beats the one behind it.
    static bool isMisSet(const Cards& hand);

    static bool is3Straights(const Cards& hand);
    static bool is3Flushes(const Cards& hand);
    static bool is6Pairs(const Cards& hand);
    static bool isNoFaceCards(const Cards& hand);
    static bool is12RedBlackCards(const Cards& hand);
    static bool is13UniqueCards(const Cards& hand);
    static bool is13UniqueCardsSameSuit(const Cards& hand);
    static bool isNatural(const Cards& hand, NaturalType type);
    /// The highest natural that the hand is.
    static NaturalType getNaturalType(const Cards& hand);
    static int getNaturalPoint(NaturalType type);

    // Sorting for display: by number with the ace high, then by suit.

    static void arrangeByNumberSmallFirst(Cards& hand);
    static void arrangeByNumberBigFirst(Cards& hand);
    /// Ascending, but the lowest straight starts with its ace and keeps only its five cards.
    static void arrangeStraight(Cards& hand);
    static void arrange(Cards& hand, PokerHand category);
    static void arrange3(Cards& hand, PokerHand category);
};

}  // namespace tavicard::poker
