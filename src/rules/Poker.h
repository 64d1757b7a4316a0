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
constexpr int kLowAce = 1, kTen = 10, kJack = 11, kQueen = 12, kKing = 13, kHighAce = 14;

/// From the weakest to the strongest. The deck starts with the spades.
enum class Suit { Diamonds = 1, Clubs, Hearts, Spades };

enum class Strategy { Stand, Hit, Double, Surrender, Split };

/// The rules of cards and hands. Nothing here keeps state.
class Poker {
public:
    Poker() = delete;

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

    /// The soft total counts one ace as 11, even when that passes 21.
    static void getBlackjackPoint(const Cards& hand, int* soft, int* hard);
    static int getBestBlackjackPoint(const Cards& hand);
    static bool isBlackjack(const Cards& hand);
    /// Whether the hand is a single card that the next one could turn into a blackjack.
    static bool mayBlackjack(const Cards& hand);
    /// Only two cards of one rank split: a ten and a jack do not.
    static bool canSplit(const Cards& hand);
    /// The basic-strategy play against the banker's first card, or against a two if there is none.
    static Strategy getBlackjackStrategy(const Cards& banker, const Cards& player);

    /// "A,10,K"
    static std::string stringFromCards(const Cards& hand);
    static std::string stringFromStrategy(Strategy strategy);
};

}  // namespace tavicard::poker
