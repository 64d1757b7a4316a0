/*
 * Reads a card number by division: the remainder by 13 gives the rank and the quotient the suit,
 * so a card must lie between 0 and 51. Blackjack values, counts and names come from one table,
 * while rank numbers are calculated. The blackjack tests build on each other: one function makes
 * both totals, the next picks the better, and the last compares that with 21.
 */
#include "rules/Poker.h"

#include <algorithm>
#include <array>

namespace tavicard::poker {
namespace {

struct Rank {
    const char* name;
    int value;
    int count;
};

// Indexed by `card % kRanks`, so the rows must stay in order from ace to king.
constexpr std::array<Rank, kRanks> kRankTable{{
    {"A", 1, -1},
    {"2", 2, +1},
    {"3", 3, +1},
    {"4", 4, +1},
    {"5", 5, +1},
    {"6", 6, +1},
    {"7", 7, 0},
    {"8", 8, 0},
    {"9", 9, 0},
    {"10", 10, -1},
    {"J", 10, -1},
    {"Q", 10, -1},
    {"K", 10, -1},
}};

constexpr int kSoftAceExtra = 10;

const Rank& rankOf(int card) {
    return kRankTable.at(card % kRanks);
}

bool isAce(int card) {
    return Poker::getNumber(card) == kLowAce;
}

}  // namespace

Suit Poker::getSuit(int card) {
    // Card 0 gives 4, spades; card 15 gives 4 - 1 = 3, hearts.
    return static_cast<Suit>(static_cast<int>(Suit::Spades) - card / kRanks);
}

int Poker::getCardColor(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts ? 1 : 0;
}

int Poker::getNumber(int card) {
    return card % kRanks + 1;
}

int Poker::getNumberAEqual14(int card) {
    return isAce(card) ? kHighAce : getNumber(card);
}

int Poker::getBlackjackValue(int card) {
    return rankOf(card).value;
}

int Poker::getCount(int card) {
    return rankOf(card).count;
}

std::string Poker::getCardName(int card) {
    return rankOf(card).name;
}

void Poker::getBlackjackPoint(const Cards& hand, int* soft, int* hard) {
    // One ace at most gains ten, since two such aces would already make 22. Two aces and a 9 give
    // 11 hard and 21 soft.
    int total = 0;
    for (int card : hand) total += getBlackjackValue(card);
    *soft = std::ranges::any_of(hand, isAce) ? total + kSoftAceExtra : total;
    *hard = total;
}

int Poker::getBestBlackjackPoint(const Cards& hand) {
    int soft = 0, hard = 0;
    getBlackjackPoint(hand, &soft, &hard);
    return soft <= kBlackjack ? soft : hard;
}

bool Poker::isBlackjack(const Cards& hand) {
    return hand.size() == 2 && getBestBlackjackPoint(hand) == kBlackjack;
}

bool Poker::mayBlackjack(const Cards& hand) {
    // The ace counts 14 here, so one test lets it through with the ten and the face cards.
    return hand.size() == 1 && getNumberAEqual14(hand[0]) >= kTen;
}

bool Poker::canSplit(const Cards& hand) {
    return hand.size() == 2 && getNumber(hand[0]) == getNumber(hand[1]);
}

std::string Poker::stringFromCards(const Cards& hand) {
    std::string text;
    for (int card : hand) {
        if (!text.empty()) text += ',';
        text += getCardName(card);
    }
    return text;
}

std::string Poker::stringFromStrategy(Strategy strategy) {
    switch (strategy) {
        case Strategy::Stand: return "S";
        case Strategy::Hit: return "H";
        case Strategy::Double: return "D";
        case Strategy::Surrender: return "SU";
        case Strategy::Split: return "SP";
    }
    return "";
}

}  // namespace tavicard::poker
