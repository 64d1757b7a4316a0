/*
 * Starts runs of the drill on a timed tick, builds the random questions of a level from a fixed
 * table, and makes the choices the player picks from. Bet choices begin as shuffled consecutive
 * true counts, are converted to units, have their wrong values disguised and are multiplied into
 * chips at the end. One vector and one `rightIndex` go through these steps, so their order
 * matters: the conversion may move the right answer, and the disguise must know where it ended up.
 */
#include "rules/TrueCountManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>
#include <stdexcept>

#include "engine/core/Random.h"
#include "rules/Chance.h"

namespace tavicard {
namespace {

using Question = TrueCountInnerGame;
using enum Question::QuestionType;
using enum Question::Decks;

constexpr float kTickSeconds = 1;

constexpr Question::CountRange kBalanced{-10, 10};
constexpr Question::CountRange kHigh{-2, 28};
constexpr Question::CountRange kWide{-10, 20};

/// A run of like questions in a ranked level.
struct Section {
    // Rows that share a level are added in table order: level 0 gets three whole-deck questions,
    // then two with half decks.
    int level;
    int questions;
    Question::QuestionType type;
    Question::Decks decks;
    Question::CountRange counts;
};

// clang-format off
constexpr Section kSections[] = {
    {0,  3, TrueCountQuestion, Whole, kBalanced},
    {0,  2, TrueCountQuestion, Half,  kBalanced},
    {1,  7, TrueCountQuestion, Half,  kBalanced},
    {1,  3, BetUnitQuestion,   Whole, kHigh},
    {2,  7, BetUnitQuestion,   Whole, kHigh},
    {2,  3, BetUnitQuestion,   Half,  kWide},
    {3,  7, BetUnitQuestion,   Half,  kWide},
    {3,  3, BalanceQuestion,   Mixed, kWide},
    {4, 10, BalanceQuestion,   Mixed, kWide},
};
// clang-format on

constexpr int kMostBetChoices = 4;
using Decoys = std::array<int, kMostBetChoices>;

/// Bets in units to stand in for choices of zero or less: one from each band, so no two are equal.
Decoys randomDecoys() {
    Decoys decoys{10, 20 + 10 * randomBelow(2), 40 + 10 * randomBelow(2), 60 + 10 * randomBelow(2)};
    std::mt19937 generator(engine::random());
    for (int i = 0; i + 1 < kMostBetChoices; ++i) {
        const int offset = std::uniform_int_distribution(0, kMostBetChoices - 1 - i)(generator);
        std::swap(decoys[i], decoys[i + offset]);
    }
    return decoys;
}

/// Turns true counts into bets in units, one of which is right.
void convertToUnits(std::vector<int>& choices, int trueCount, int& rightIndex) {
    // Here the bet is the true count less one: for 5, the choices 4, 6, 5, 7 become 3, 5, 4, 6,
    // and the index still fits.
    if (trueCount > 2) {
        for (int& choice : choices) --choice;
        return;
    }
    // Up to a true count of 2 the right bet is one unit. A 1 already among the choices must become
    // the right one, or two would be equal; without one, as in 2 to 5, a random choice is
    // overwritten.
    auto right = std::ranges::find(choices, 1);
    if (right == choices.end()) right = choices.begin() + randomBelow(std::ssize(choices));
    *right = 1;
    rightIndex = static_cast<int>(right - choices.begin());
}

/// Makes every wrong bet positive, and in one question of four lets some slip by a decimal place.
void disguiseWrongBets(std::vector<int>& units, int rightIndex) {
    const bool slips = randomBelow(4) == 0;
    const Decoys decoys = randomDecoys();
    for (int i = 0; i < std::ssize(units); ++i) {
        if (i == rightIndex) continue;
        if (units[i] <= 0) {
            units[i] = decoys[i];
        } else if (slips && randomBelow(2) == 0) {
            // Ten times a positive number of units is never the right bet, as that is either 1 or
            // within three units of this one.
            units[i] *= 10;
        }
    }
}

}  // namespace

void TrueCountManager::run() {
    const double now = engine::now();
    // The absolute difference lets a clock that has jumped back tick as well, instead of waiting
    // until it has caught up.
    if (static_cast<float>(std::abs(now - lastTick_)) <= kTickSeconds) return;
    lastTick_ = now;
    if (game.state == State::Ready) nextRound();
}

int TrueCountManager::calculateTrueCount(int runningCount, float decksLeft) {
    // A cast alone would round toward zero: -3 over 2 decks is -1.5, which must become -2, not -1.
    return static_cast<int>(std::floor(static_cast<float>(runningCount) / decksLeft));
}

std::vector<int> TrueCountManager::generateRandomTrueCountAnswers(int trueCount, int count,
                                                                  int& rightIndex) {
    if (count <= 0) return {};
    // The right answer is the lowest, the highest or a middle one, so its size gives nothing away.
    const std::array choicesBelow{0, count - 1, count / 2};
    std::vector<int> choices(count);
    // With four choices around 5, the numbers run from 5 to 8, 2 to 5 or 3 to 6.
    std::iota(choices.begin(), choices.end(),
              trueCount - choicesBelow[randomBelow(choicesBelow.size())]);
    choices = shuffled(std::move(choices));
    rightIndex = static_cast<int>(std::ranges::find(choices, trueCount) - choices.begin());
    return choices;
}

std::vector<int> TrueCountManager::generateRandomBetAnswers(int trueCount, int betUnit, int count,
                                                            int& rightIndex) {
    if (count < 1 || count > kMostBetChoices) throw std::out_of_range("a bet has 1 to 4 choices");
    std::vector<int> choices = generateRandomTrueCountAnswers(trueCount, count, rightIndex);
    convertToUnits(choices, trueCount, rightIndex);
    disguiseWrongBets(choices, rightIndex);
    for (int& choice : choices) choice *= betUnit;
    return choices;
}

TrueCountGameScheme TrueCountManager::makeScheme(int level) {
    TrueCountGameScheme scheme;
    for (const Section& section : kSections) {
        if (section.level != level) continue;
        std::generate_n(std::back_inserter(scheme.innerGames), section.questions, [&section] {
            return Question::makeRandom(section.type, section.decks, section.counts);
        });
    }
    if (!scheme.innerGames.empty()) scheme.setLevel(level);
    return scheme;
}

}  // namespace tavicard
