/*
 * Times reading a board from a large score store against the same reading from a small one. Both
 * stores are filled in the same way in a temporary folder, so that only the number of scores
 * differs. The target lets a thousand times as many scores cost three times as much.
 */
#include <random>

#include <fmt/core.h>

#include "rows/Rows.h"
#include "server/ScoreStore.h"
#include "support/TempFolder.h"

namespace bench {
namespace {

constexpr server::BoardKey kBoard{1, 0};

// Spread over the longest period and a little beyond it.
void fill(server::ScoreStore& store, int count) {
    const auto now = static_cast<std::int64_t>(server::systemTime());
    const std::int64_t oldest = server::kPeriods.back().length.count() * 5 / 4;
    // Seeded by the count, so a store of a given size gets the same scores in each run.
    std::mt19937 random(count);
    std::vector<server::Submission> scores;
    scores.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Ages grow evenly with i. If the longest period were 100 days, the ages would run up to
        // 125 days, and the last fifth of the scores would lie beyond the period.
        scores.push_back({.board = kBoard,
                          .entry = {.name = fmt::format("Player {}", i),
                                    .score = static_cast<std::int64_t>(random() % 1'000'000),
                                    .publishedAt = now - oldest * i / count},
                          .signature = std::to_string(i)});
    }
    store.addScores(scores);
}

}  // namespace

Rows measureBoard() {
    const support::TempFolder folder;
    server::ScoreStore large(folder / "large.db");
    server::ScoreStore small(folder / "small.db");
    fill(large, 100'000);
    fill(small, 100);
    const Pair seconds = secondsPerCall([&] { large.board(kBoard); }, [&] { small.board(kBoard); });
    return {{"a board of 100,000 scores",
             "a board of 100",
             seconds,
             kMicroseconds,
             {.times = 3},
             "read from the store, without HTTP"}};
}

}  // namespace bench
