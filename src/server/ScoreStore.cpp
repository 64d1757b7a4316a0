/*
 * Keeps scores and coupons in SQLite and works out the best scores of each period. A score carries
 * an age group: 0 for the shortest period, 1 for scores too old for that but within the next, and
 * so on, up to a group past the longest period that no board reads. Groups go stale as time
 * passes, so they are brought up to date in the same transaction before a board is read. A board
 * is then built by merging one group after another into the best so far. Access to the database
 * goes through one mutex.
 */
#include "server/ScoreStore.h"

#include <algorithm>

namespace server {
namespace {

// Run at each start, hence IF NOT EXISTS. `scores_by_rank` is the order of `kBestOfAgeGroup`
// reversed, so SQLite can walk it backward and stop at the limit without sorting; a change to one
// needs the same change to the other.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS scores (
        id INTEGER PRIMARY KEY,
        game_id INTEGER NOT NULL,
        table_scheme_id INTEGER NOT NULL,
        signature TEXT NOT NULL,
        name TEXT NOT NULL,
        score INTEGER NOT NULL,
        finish_time REAL NOT NULL,
        avatar_index INTEGER NOT NULL,
        avatar_mode INTEGER NOT NULL,
        picture_url TEXT NOT NULL,
        published_at INTEGER NOT NULL,
        age_group INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS scores_by_rank
        ON scores (game_id, table_scheme_id, age_group, score, finish_time DESC, published_at);
    CREATE INDEX IF NOT EXISTS scores_by_age ON scores (age_group, published_at);
    CREATE INDEX IF NOT EXISTS scores_by_player ON scores (signature, game_id, table_scheme_id);

    CREATE TABLE IF NOT EXISTS coupons (
        code TEXT PRIMARY KEY,
        amount INTEGER NOT NULL,
        redeemed_at INTEGER);
)";

// Check and mark are one statement: a second try finds `redeemed_at` set, changes nothing and
// returns no row.
constexpr const char* kRedeemCoupon = R"(
    UPDATE coupons SET redeemed_at = ? WHERE code = ? AND redeemed_at IS NULL
    RETURNING amount)";

constexpr const char* kInsertScore = R"(
    INSERT INTO scores (game_id, table_scheme_id, signature, name, score, finish_time,
                        avatar_index, avatar_mode, picture_url, published_at)
    VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?))";

constexpr const char* kBestOfAgeGroup = R"(
    SELECT name, score, finish_time, avatar_index, avatar_mode, picture_url, published_at
    FROM scores WHERE game_id = ? AND table_scheme_id = ? AND age_group = ?
    ORDER BY score DESC, finish_time, published_at DESC, id DESC LIMIT ?)";

bool beats(const Entry& a, const Entry& b) {
    return a.score != b.score ? a.score > b.score : a.finishTime < b.finishTime;
}

std::vector<Entry> bestOfBoth(const std::vector<Entry>& newer, const std::vector<Entry>& older) {
    std::vector<Entry> best;
    // On a tie, merge takes from the first range, so the newer scores must come first: `beats`
    // does not look at the time of publishing.
    std::ranges::merge(newer, older, std::back_inserter(best), beats);
    best.resize(std::min(best.size(), kEntriesPerPeriod));
    return best;
}

}  // namespace

double systemTime() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

ScoreStore::ScoreStore(const std::string& file, Clock clock)
    : database_(file), clock_(std::move(clock)) {
    transaction([this] { database_.runScript(kSchema); });
}

void ScoreStore::addScores(std::span<const Submission> submissions) {
    transaction([&] {
        for (const Submission& submission : submissions) insert(submission);
        // New rows start in group 0 whatever their time, so this has to follow the inserts to move
        // those published long ago.
        updateAgeGroups();
    });
}

Board ScoreStore::board(BoardKey key) {
    Board board;
    transaction([&] {
        updateAgeGroups();
        std::vector<Entry> best;
        for (std::size_t period = 0; period < board.size(); ++period) {
            // The best twenty so far are enough to go on with: a score that twenty others beat in
            // a shorter period cannot enter a longer one.
            best = bestOfBoth(best, bestOfAgeGroup(key, period));
            board[period] = best;
        }
    });
    return board;
}

bool ScoreStore::addCoupon(const std::string& code, std::int64_t amount) {
    const std::scoped_lock lock(mutex_);
    // A code that exists is left as it is, amount included, and gives false.
    return database_.change("INSERT OR IGNORE INTO coupons (code, amount) VALUES (?, ?)", code,
                            amount) > 0;
}

std::optional<std::int64_t> ScoreStore::redeemCoupon(const std::string& code) {
    std::optional<std::int64_t> amount;
    transaction([&] {
        Statement paid = database_.query(kRedeemCoupon, now(), code);
        while (paid.nextRow()) amount = paid.integer(0);
    });
    return amount;
}

void ScoreStore::transaction(const std::function<void()>& work) {
    const std::scoped_lock lock(mutex_);
    database_.transaction(work);
}

void ScoreStore::insert(const Submission& submission) {
    const auto& [key, entry, signature, overwrite] = submission;
    // Without the second test, one unsigned overwrite would delete all unsigned scores of the
    // board.
    if (overwrite && !signature.empty()) {
        database_.change(
            "DELETE FROM scores WHERE signature = ? AND game_id = ? AND table_scheme_id = ?",
            signature, key.gameId, key.tableSchemeId);
    }
    database_.change(kInsertScore, key.gameId, key.tableSchemeId, signature, entry.name,
                     entry.score, entry.finishTime, entry.avatarIndex, entry.avatarMode,
                     entry.pictureUrl, entry.publishedAt != 0 ? entry.publishedAt : now());
}

void ScoreStore::updateAgeGroups() {
    const auto startOf = [time = now()](std::size_t period) {
        return time - kPeriods[period].length.count();
    };
    // Going up lets a score move several groups in one pass: at 10 days old it goes from 0 to 1,
    // then from 1 to 2, where it stays.
    for (std::size_t period = 0; period < kPeriods.size(); ++period) {
        database_.change(
            "UPDATE scores SET age_group = ?1 + 1 WHERE age_group = ?1 AND published_at <= ?2",
            period, startOf(period));
    }
    // Scores grow young again when a clock that ran ahead is put right.
    for (std::size_t period = kPeriods.size(); period-- > 0;) {
        database_.change(
            "UPDATE scores SET age_group = ?1 WHERE age_group = ?1 + 1 AND published_at > ?2",
            period, startOf(period));
    }
}

std::vector<Entry> ScoreStore::bestOfAgeGroup(BoardKey key, std::size_t group) {
    Statement rows =
        database_.query(kBestOfAgeGroup, key.gameId, key.tableSchemeId, group, kEntriesPerPeriod);
    std::vector<Entry> entries;
    while (rows.nextRow()) {
        entries.push_back({.name = rows.text(0),
                           .score = rows.integer(1),
                           .finishTime = rows.real(2),
                           .avatarIndex = static_cast<int>(rows.integer(3)),
                           .avatarMode = static_cast<int>(rows.integer(4)),
                           .pictureUrl = rows.text(5),
                           .publishedAt = rows.integer(6)});
    }
    return entries;
}

}  // namespace server
