/*
 * Keeps texts by key in one SQLite table, through a single connection and its prepared statements.
 * Each write runs inside a `Transaction`; nested ones share one SQLite transaction, and
 * `openScopes_` and `scopeFailed_` decide whether the outermost commits or rolls back. `open`
 * swaps the database in memory for one on disk, with one retry for lack of room and one for
 * damage.
 */
#include "engine/io/KeyValueStore.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// With a write-ahead log a commit does not wait for the disk, and still survives a killed process.
// A power cut may lose the newest commits, but never half of one.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value TEXT)";
constexpr const char* kSelect = "SELECT value FROM entries WHERE key = ?";
// Setting a key to the text it already has changes no row. `IS NOT` also compares properly with
// NULL, where `<>` would not.
constexpr const char* kUpsert =
    "INSERT INTO entries(key, value) VALUES(?, ?) ON CONFLICT(key) "
    "DO UPDATE SET value = excluded.value WHERE value IS NOT excluded.value";

constexpr std::array kFileSuffixes{"", "-wal", "-shm", "-journal"};
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
// Without SQLite's own mutex, the connection must not be used by two threads at once.
constexpr int kOpenForOneThread = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
constexpr int kBusyTimeoutMs = 100;

// A full disk or a failed read or write. `open` answers it with a second try that needs less of
// the disk.
struct NoRoom : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The content is at fault, not the disk, so `open` sets the file aside and starts an empty one.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string cannotOpen(std::string_view path, std::string_view reason) {
    return fmt::format("cannot keep the saved game in {}: {}", path, reason);
}

// SQLite gives the journals that it creates the permissions of the main file.
void createPrivately(const std::string& path) {
    // Creating the file before SQLite does means that it never exists with wider permissions.
    // There is no `O_TRUNC`, so an existing save keeps its content.
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (file < 0) throw std::runtime_error(cannotOpen(path, std::strerror(errno)));
    ::close(file);
    // The mode given to `open` counts only for a new file, so files from earlier launches are
    // narrowed here. A journal that does not exist just makes `chmod` fail, which is ignored.
    for (const char* suffix : kFileSuffixes) ::chmod((path + suffix).c_str(), kOwnerOnly);
}

// The first of `base`, `base2`, `base3` ... that names no file.
std::string unusedName(const std::string& base) {
    std::string name = base;
    for (int n = 2; Files::exists(name); ++n) name = fmt::format("{}{}", base, n);
    return name;
}

// A copy of the saved game is as private as the saved game.
bool writePrivately(const std::string& path, std::string_view text) {
    // `O_EXCL` makes this fail, rather than overwrite, if the name has been taken since it was
    // chosen.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly);
    if (file < 0) return false;
    const bool whole = ::write(file, text.data(), text.size()) == std::ssize(text);
    // `close` stands first so that it runs after a short write too; its own failure also counts as
    // a failed copy.
    return ::close(file) == 0 && whole;
}

}  // namespace

std::string setDatabaseAside(const std::string& path) {
    // The suffix goes after the new name: `game.db-wal` becomes `game.db.damaged-wal`, so SQLite
    // can still match the log to its database.
    const std::string aside = unusedName(path + ".damaged");
    for (const char* suffix : kFileSuffixes) {
        std::error_code error;
        if (Files::exists(path + suffix)) {
            std::filesystem::rename(path + suffix, aside + suffix, error);
        }
        if (error) throw std::runtime_error(cannotOpen(path, error.message()));
    }
    return aside;
}

class KeyValueStore::Database {
public:
    /// Sharing the file with other programs takes an index of the log on the disk.
    enum class Access { Shared, Exclusive };

    explicit Database(std::string path, Access access = Access::Shared) : path_(std::move(path)) {
        connect();
        // This must come before the first access to the log. SQLite then keeps the log's index in
        // its own memory and needs no `-shm` file.
        if (access == Access::Exclusive) execute("PRAGMA locking_mode = EXCLUSIVE");
        // Should the file prove damaged, closing it must not write to it.
        setCheckpointOnClose(false);
        // The check comes before `kSetUp`, which may write to the file.
        checkIntegrity();
        execute(kSetUp);
        select_ = prepare(kSelect);
        upsert_ = prepare(kUpsert);
        begin_ = prepare("BEGIN IMMEDIATE");
        commit_ = prepare("COMMIT");
        rollback_ = prepare("ROLLBACK");
        setCheckpointOnClose(true);
    }

    std::optional<std::string> get(std::string_view key) { return run(select_, {key}).text; }
    bool set(std::string_view key, std::string_view value) { return run(upsert_, {key, value}).ok; }
    bool begin() { return run(begin_).ok; }
    bool commit() { return run(commit_).ok; }

    void rollBack() {
        // After some errors, a full disk among them, SQLite has done so itself.
        if (!sqlite3_get_autocommit(connection_.get())) run(rollback_);
    }

private:
    struct Release {
        void operator()(sqlite3* connection) const { sqlite3_close(connection); }
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    struct Outcome {
        bool ok = false;
        int code = SQLITE_OK;
        std::optional<std::string> text;  ///< The first column of the first row.
    };

    void connect() {
        sqlite3* connection = nullptr;
        const int code = sqlite3_open_v2(path_.c_str(), &connection, kOpenForOneThread, nullptr);
        // SQLite may hand out a connection even when opening fails. It is stored before the code
        // is checked, so that it is closed in either case.
        connection_.reset(connection);
        require(code);
        sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    }

    void execute(const char* sql) {
        require(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
    }

    void setCheckpointOnClose(bool on) {
        // The option switches the checkpoint off, hence the negation.
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, !on, nullptr);
    }

    void checkIntegrity() {
        const Outcome verdict = run(prepare("PRAGMA integrity_check(1)"));
        if (!verdict.ok) require(verdict.code);
        if (verdict.text != "ok") require(SQLITE_CORRUPT);
    }

    // Sorts SQLite's codes into the exceptions that `open` tells apart. Any other failure, such as
    // a file that stays locked past the busy timeout, goes through `open` to its caller.
    void require(int code) const {
        if (code == SQLITE_OK) return;
        const std::string line = cannotOpen(path_, sqlite3_errstr(code));
        // Our statements are fixed, so a plain error means that the table is not ours.
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) {
            throw Damaged(line);
        }
        if (code == SQLITE_FULL || code == SQLITE_IOERR) throw NoRoom(line);
        throw std::runtime_error(line);
    }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        require(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    // Runs a statement for one step, which is enough for a write or a single row. `SQLITE_STATIC`
    // means that SQLite keeps no copy of the texts, so they must stay alive until the step is
    // done.
    Outcome run(const Statement& prepared, std::initializer_list<std::string_view> texts = {}) {
        sqlite3_stmt* statement = prepared.get();
        for (int index = 1; const std::string_view text : texts) {
            // Parameters count from 1. An empty view may hold a null pointer, which SQLite would
            // bind as NULL instead of an empty text.
            sqlite3_bind_text64(statement, index++, text.empty() ? "" : text.data(), text.size(),
                                SQLITE_STATIC, SQLITE_UTF8);
        }
        const int code = sqlite3_step(statement);
        Outcome outcome{code == SQLITE_ROW || code == SQLITE_DONE, code};
        if (!outcome.ok) log("{}: {}", path_, sqlite3_errmsg(connection_.get()));
        if (const auto* text = code == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr) {
            outcome.text.emplace(reinterpret_cast<const char*>(text),
                                 sqlite3_column_bytes(statement, 0));
        }
        // The reset readies the statement for its next use and ends its read. It also invalidates
        // the column's memory, so the text is copied before it.
        sqlite3_reset(statement);
        return outcome;
    }

    std::string path_;
    // Declared before the statements and so destroyed after them: `sqlite3_close` refuses a
    // connection that still has statements.
    std::unique_ptr<sqlite3, Release> connection_;
    Statement select_, upsert_, begin_, commit_, rollback_;
};

KeyValueStore::Transaction::Transaction()
    : store_(store()), exceptionsAtStart_(std::uncaught_exceptions()) {
    store_.beginScope();
}

KeyValueStore::Transaction::~Transaction() {
    // Comparing with the count at the start lets a scope opened during unwinding still commit: 1
    // at the start and 1 at the end is no interruption.
    store_.endScope(std::uncaught_exceptions() > exceptionsAtStart_);
}

KeyValueStore::KeyValueStore() : database_(std::make_unique<Database>(":memory:")) {}

KeyValueStore::~KeyValueStore() = default;

std::optional<std::string> KeyValueStore::open(const std::string& path) {
    path_ = path;
    const auto connect = [&] {
        createPrivately(path);
        try {
            database_ = std::make_unique<Database>(path);
        } catch (const NoRoom& trouble) {
            logLine(trouble.what());
            // If this second try finds damage, the exception still reaches the handler for
            // `Damaged` below.
            database_ = std::make_unique<Database>(path, Database::Access::Exclusive);
        }
    };
    try {
        connect();
        return std::nullopt;
    } catch (const Damaged& damage) {
        logLine(damage.what());
    }
    // The failed `Database` is gone by now, so its files are closed before they are renamed.
    // Trouble in the second `connect` is left to the caller.
    const std::string aside = setDatabaseAside(path);
    connect();
    return aside;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const {
    return database_->get(key).value_or(std::string(fallback));
}

int KeyValueStore::getInteger(std::string_view key, int fallback) const {
    const std::string text = getString(key);
    int value = fallback;
    // `from_chars` leaves `value` alone when the text has no leading number or one out of range,
    // so the fallback stands. A text such as "12abc" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    // On its own, a write gets a transaction to itself; within an outer scope it only joins that
    // one.
    const Transaction transaction;
    // Once the transaction is lost, a further write would be committed on its own.
    scopeFailed_ = scopeFailed_ || !database_->set(key, value);
}

void KeyValueStore::setInteger(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void KeyValueStore::keepAside(std::string_view key) {
    const std::string text = getString(key);
    if (text.empty() || path_.empty()) return;
    // The text stays as it is until the game saves, so the next launch may find it again.
    const std::string base = fmt::format("{}.{}.damaged", path_, key);
    std::string copy = base;
    // Looks for a free name, but stops at once if a copy on the way already holds this text.
    for (int n = 2; Files::exists(copy); ++n) {
        if (files().read(copy) == text) return;
        copy = fmt::format("{}{}", base, n);
    }
    if (!writePrivately(copy, text)) {
        log("{}: cannot keep a copy: {}", copy, std::strerror(errno));
        return;
    }
    log("{} cannot be read whole and is kept as {}", key, copy);
    keptAside_.push_back(copy);
}

std::vector<std::string> KeyValueStore::takeKeptAside() {
    return std::exchange(keptAside_, {});
}

void KeyValueStore::beginScope() {
    // Only the outermost scope begins a transaction and clears the mark of an earlier failure. If
    // the beginning fails, `setString` skips the writes of the whole scope.
    if (openScopes_++ == 0) scopeFailed_ = !database_->begin();
}

void KeyValueStore::endScope(bool interrupted) {
    scopeFailed_ = scopeFailed_ || interrupted;
    // With two scopes open, the inner end takes the count to 1 and returns; the outer takes it to
    // 0 and commits. A commit that fails falls through to the rollback.
    if (--openScopes_ > 0 || (!scopeFailed_ && database_->commit())) return;
    database_->rollBack();
    log("could not save; the earlier state is kept");
}

}  // namespace engine
