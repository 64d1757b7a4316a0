/*
 * Wraps one prepared SQLite statement. The constructor compiles the SQL, the bind calls fill its
 * question marks from left to right, and `nextRow` steps to a row whose columns the readers then
 * fetch. Failures in preparing, binding and stepping all end in `expectOk`, which turns them into
 * exceptions.
 */
#include "server/Statement.h"

#include <sqlite3.h>

namespace server {

void expectOk(sqlite3* connection, int result) {
    if (result == SQLITE_OK) return;
    const std::string message = std::string("database error: ") + sqlite3_errmsg(connection);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedDatabase(message);
    throw std::runtime_error(message);
}

Statement::Statement(sqlite3* connection, const char* sql)
    : connection_(connection), statement_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    expectOk(connection_, sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr));
    statement_.reset(statement);
}

void Statement::bindInteger(std::int64_t value) {
    // SQLite numbers parameters from 1, so the count is raised before it is used: the first bind
    // fills 1, the second 2.
    expectOk(connection_, sqlite3_bind_int64(statement_.get(), ++boundValues_, value));
}

void Statement::bind(double value) {
    expectOk(connection_, sqlite3_bind_double(statement_.get(), ++boundValues_, value));
}

void Statement::bind(const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may die before the
    // statement runs.
    expectOk(connection_, sqlite3_bind_text64(statement_.get(), ++boundValues_, value.data(),
                                              value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Statement::nextRow() {
    const int result = sqlite3_step(statement_.get());
    // A row and the end of the rows have codes other than SQLITE_OK, and `expectOk` would throw on
    // them.
    if (result != SQLITE_ROW && result != SQLITE_DONE) expectOk(connection_, result);
    return result == SQLITE_ROW;
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

std::string Statement::text(int column) const {
    const unsigned char* bytes = sqlite3_column_text(statement_.get(), column);
    // The length is asked after the text, because fetching the text may convert the value. A NULL
    // column has length 0 and gives an empty string.
    return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
}

}  // namespace server
