/*
 * Turns a score's rank in each period into text, with one line for each period that has a rank.
 */
#include "social/RankLines.h"

#include "platform/ScoreManager.h"
#include "state/LanguageManager.h"

namespace tavicard {
namespace {

// In the order of the periods in Ranks, as one index serves both.
constexpr std::array<const char*, kPeriodCount> kPeriodKeys{" in last 24 hours", " in last 7 days",
                                                            " in last 30 days"};

}  // namespace

std::string rankLines(int gameId, const Score& score) {
    const Ranks ranks = ScoreManager::getInstance().computeUserRank(gameId, score);
    std::string lines;
    for (std::size_t period = 0; period < kPeriodCount; ++period) {
        // A rank below 1 gets no line: ranks 0, 12 and 3 give two lines, for 7 and 30 days.
        if (ranks[period] < 1) continue;
        lines += LanguageManager::getString("\nRank no.") + std::to_string(ranks[period]) +
                 LanguageManager::getString(kPeriodKeys[period]);
    }
    return lines;
}

}  // namespace tavicard
