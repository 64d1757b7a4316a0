/*
 * Drives the key-value store against a real SQLite file in a test folder and checks what is left
 * after a relaunch, a killed process, a full disk, a refused write or a damaged file. The fixture
 * puts "old" under two keys, each test disturbs the store, and both() then tells in one string
 * whether the two keys changed together or not at all. Where a test touches the file behind the
 * store's back, it calls destroySingletons() first, so that the next store() starts afresh and has
 * to open the path again.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Transaction = KeyValueStore::Transaction;

class KeyValueStoreTest : public support::EngineTest {
protected:
    // These two values are the state that the rollback tests expect to find again as "old old".
    KeyValueStoreTest() {
        store().setString("a", "old");
        store().setString("b", "old");
    }

    // An absent key reads as an empty string, so a store that holds just "a" gives its value and a
    // trailing space.
    static std::string both() { return store().getString("a") + " " + store().getString("b"); }

    // Works through a second connection of its own, so it can change the schema in ways the store
    // offers no call for.
    void runSql(const char* sql) const {
        sqlite3* connection = nullptr;
        sqlite3_open(path.c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);
    }

    const std::string path = folder / "state.db";
    // More than SQLite holds in memory, so part of it reaches the disk before the commit.
    const std::string huge = std::string(5'000'000, 'x');
};

TEST_F(KeyValueStoreTest, KeepsValuesBetweenLaunches) {
    // The length of 26 is given because the text holds a zero byte: without it the string would
    // end after 24 characters and lose the zero and the 0xFF. The quote would break any SQL that
    // had the key or value pasted in.
    const std::string awkward("'); DROP TABLE entries; \0\xFF", 26);
    store().setString(awkward, awkward);
    store().setString("empty", {});
    store().setInteger("number", -42);
    relaunch();
    EXPECT_EQ(store().getString(awkward), awkward);
    // A stored empty value counts as present, so the fallback is not used.
    EXPECT_EQ(store().getString("empty", "fallback"), "");
    EXPECT_EQ(store().getString("absent", "fallback"), "fallback");
    EXPECT_EQ(store().getInteger("number"), -42);
    EXPECT_EQ(store().getInteger("absent", 7), 7);
    // "a" holds the text "old", which is no integer, so the caller's default comes back.
    EXPECT_EQ(store().getInteger("a", 7), 7);
}

TEST_F(KeyValueStoreTest, WorksInMemoryUntilOpened) {
    destroySingletons();
    store().setString("a", "passing");
    EXPECT_EQ(both(), "passing ");
}

TEST_F(KeyValueStoreTest, AKilledProcessKeepsItsLastWholeTransaction) {
    destroySingletons();
    // EXPECT_EXIT runs this in a child process. SIGKILL cannot be caught, so the destructor of the
    // outer transaction does not run. The inner one has ended by then, but its end must not commit
    // anything while the outer is open. "b" was written before either and is kept.
    const auto dieWhileSaving = [&] {
        store().open(path);
        store().setString("b", "saved");
        const Transaction outer;
        {
            const Transaction inner;
            store().setString("a", huge);
        }
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieWhileSaving(), testing::KilledBySignal(SIGKILL), "");
    // No name comes back, so the file left by the killed process was not taken for a damaged one.
    EXPECT_EQ(store().open(path), std::nullopt);
    // Comparing inside EXPECT_TRUE keeps a failure from printing five million characters.
    EXPECT_TRUE(both() == "old saved");
}

TEST_F(KeyValueStoreTest, AFullDiskLosesTheWholeTransactionAndNothingElse) {
    // The first size fails at the commit, the second already at the write.
    for (const std::size_t size : {std::size_t{500'000}, huge.size()}) {
        std::string logged;
        setLogSink([&](std::string_view line) { logged += line; });
        {
            // Locals are destroyed in reverse order, so the transaction ends, and tries to commit,
            // while the disk is still full. Swapping these two lines would lift the limit before
            // the commit.
            const support::FullDisk disk(200'000);
            const Transaction transaction;
            store().setString("a", "new");
            store().setString("big", huge.substr(0, size));
            store().setString("b", "new");
        }
        // The sink refers to the local string, so it has to go before that string does.
        setLogSink(nullptr);
        EXPECT_EQ(both(), "old old");
        EXPECT_THAT(logged, HasSubstr("could not save"));
    }
    // With room again, the same store must accept writes, and the relaunch shows that they reached
    // the file.
    store().setString("b", "later");
    relaunch();
    EXPECT_EQ(both(), "old later");
}

TEST_F(KeyValueStoreTest, ARefusedWriteOrAnExceptionUndoesTheOthers) {
    // The constructor has already written "b", so the next write to it is an update and is
    // refused, while "a" passes. ABORT undoes just the failing statement and leaves the
    // transaction open, so taking back "a" is up to the store.
    runSql(
        "CREATE TRIGGER t BEFORE UPDATE ON entries WHEN new.key = 'b' "
        "BEGIN SELECT RAISE(ABORT, 'no'); END");
    {
        const Transaction transaction;
        store().setString("a", "new");
        store().setString("b", "new");
    }
    EXPECT_EQ(both(), "old old");

    // The trigger lets "a" through, so here the exception alone must cause the rollback, while
    // unwinding destroys the transaction.
    const auto interrupted = [] {
        const Transaction transaction;
        store().setString("a", "new");
        throw std::runtime_error("interrupted");
    };
    EXPECT_THROW(interrupted(), std::runtime_error);
    EXPECT_EQ(both(), "old old");
}

TEST_F(KeyValueStoreTest, OnlyItsOwnerCanReadIt) {
    destroySingletons();
    // Opening has to narrow the rights of a file that already exists, not just those of a new one.
    fs::permissions(path, fs::perms::all);
    store().open(path);
    store().setString("a", "new");
    // SQLite keeps recent writes in this log beside the database, so it needs the same rights. The
    // check makes sure that the loop below meets it.
    ASSERT_TRUE(fs::exists(path + "-wal"));
    for (const auto& file : fs::directory_iterator(folder.path())) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write)
            << file;
    }
}

TEST_F(KeyValueStoreTest, EveryDamagedFileIsSetAsideUntouched) {
    destroySingletons();
    // Read before the table is replaced below, since two of the damages are cut from this healthy
    // copy. The last one is read afterwards: a valid database whose table has the wrong column.
    const std::string sound = files().read(path).value();
    runSql("DROP TABLE entries; CREATE TABLE entries(other)");
    const std::string damages[] = {
        "not a database at all, though long enough to be taken for one",
        sound.substr(0, sound.size() / 2),
        sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x7F'),
        files().read(path).value(),
    };
    std::map<std::string, std::string> setAside;
    for (const std::string& damaged : damages) {
        Files::write(path, damaged);
        // value() throws if open() reports no file set aside, so damage that goes unnoticed fails
        // the test here.
        setAside[store().open(path).value()] = damaged;
        store().setString("a", "fresh");
        relaunch();
        EXPECT_EQ(both(), "fresh ");
        destroySingletons();
    }
    // The map is keyed by name, so four entries prove that no file set aside replaced an earlier
    // one.
    EXPECT_EQ(setAside.size(), std::size(damages));
    for (const auto& [name, damaged] : setAside) EXPECT_TRUE(files().read(name) == damaged) << name;
}

TEST_F(KeyValueStoreTest, AFileThatCannotBeOpenedOrWrittenIsAnError) {
    const auto failsNaming = [](const std::string& name) {
        return testing::ThrowsMessage<std::runtime_error>(HasSubstr(name));
    };
    EXPECT_THAT([&] { store().open(folder / "absent/state.db"); }, failsNaming("absent/state.db"));
    const auto openOnFullDisk = [&] {
        const support::FullDisk disk(0);
        store().open(folder / "new.db");
    };
    EXPECT_THAT(openOnFullDisk, failsNaming("new.db"));
    // A full disk must not be mistaken for damage, which would have moved the file away.
    EXPECT_FALSE(fs::exists(folder / "new.db.damaged"));
}

}  // namespace
}  // namespace engine
