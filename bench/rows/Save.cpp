/*
 * Compares Session::save with a single SQLite update that writes the same roster text. An
 * offscreen game saves twice with different balances, and the two rosters that this leaves in the
 * store become the input of the floor. The game must therefore save before the bare store can be
 * timed.
 */
#include <array>
#include <memory>

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/io/KeyValueStore.h"
#include "kit/Game.h"
#include "rows/Rows.h"
#include "state/Session.h"
#include "support/TempFolder.h"

namespace bench {
namespace {

// The one document that a new balance changes. The floor writes no other.
constexpr const char* kRosterKey = "players";

/// A file with the table and the settings of the game's, and one prepared statement.
class BareStore {
public:
    explicit BareStore(const std::string& file) {
        sqlite3_open_v2(file.c_str(), &connection_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_exec(connection_,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                     "CREATE TABLE entries(key TEXT PRIMARY KEY, value TEXT);"
                     "INSERT INTO entries VALUES('players', '')",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(connection_, "UPDATE entries SET value = ? WHERE key = 'players'", -1,
                           &update_, nullptr);
    }
    ~BareStore() {
        // The statement goes before its connection, because sqlite3_close refuses to close while a
        // prepared statement is open.
        sqlite3_finalize(update_);
        sqlite3_close(connection_);
    }
    BareStore(const BareStore&) = delete;
    BareStore& operator=(const BareStore&) = delete;

    void commit(const std::string& text) {
        // SQLITE_STATIC makes SQLite read the caller's buffer without a copy, so the text must
        // stay unchanged until the step is done.
        sqlite3_bind_text(update_, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        if (sqlite3_step(update_) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(connection_));
        // A statement that has been stepped takes no new binding until it is reset, so the next
        // commit depends on this.
        sqlite3_reset(update_);
    }

private:
    sqlite3* connection_ = nullptr;
    sqlite3_stmt* update_ = nullptr;
};

}  // namespace

Rows measureSave() {
    const support::TempFolder folder;
    // Declared after the folder, so the game is destroyed while its files still exist.
    const drive::Driver game(offscreen(folder.path()));
    const Work save = [&session = tavicard::Session::getInstance()] {
        // Flipping the lowest bit makes each save differ from the last without letting the balance
        // drift: 1000 becomes 1001, then 1000 again.
        session.player.balance ^= 1;
        session.save();
    };
    std::array<std::string, 2> rosters;
    for (std::string& roster : rosters) {
        save();
        roster = engine::store().getString(kRosterKey);
    }
    if (rosters[0] == rosters[1]) throw std::runtime_error("the balance was not saved");

    BareStore bare(folder / "bare.db");
    std::size_t turn = 0;
    // Alternating the rosters gives each update a value other than the stored one, as the flipped
    // balance does for the game.
    const Pair seconds = secondsPerCall(save, [&] { bare.commit(rosters[turn++ % 2]); });
    return {{"Session::save",
             "a bare SQLite commit",
             seconds,
             kMicroseconds,
             {.times = 1.5},
             fmt::format("a new balance; both commit the roster of {} bytes", rosters[0].size())}};
}

}  // namespace bench
