#include "server/Database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace server {
namespace {

// Another process may hold the file for a moment, to add a coupon.
constexpr int kBusyTimeoutMs = 5000;

}  // namespace

Database::Database(const std::string& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    if (result != SQLITE_OK) throw std::runtime_error("cannot open the database " + file);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
}

void Database::runScript(const char* sql) {
    expectOk(connection_.get(), sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::transaction(const std::function<void()>& work) {
    runScript("BEGIN IMMEDIATE");
    try {
        work();
        runScript("COMMIT");
    } catch (...) {
        // Some errors end the transaction by themselves.
        if (!sqlite3_get_autocommit(connection_.get())) runScript("ROLLBACK");
        throw;
    }
}

int Database::changedRows() const {
    return sqlite3_changes(connection_.get());
}

}  // namespace server
