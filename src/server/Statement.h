#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// The file is no database, or a broken one.
struct DamagedDatabase : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws the connection's last error unless `result` is SQLite's code for success.
void expectOk(sqlite3* connection, int result);

/// One SQL statement and the row that it has got to.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql);

    /// Each call fills the next question mark.
    void bind(std::integral auto value) { bindInteger(static_cast<std::int64_t>(value)); }
    void bind(double value);
    void bind(const std::string& value);

    /// Runs the statement up to its next row; false when there is none.
    bool nextRow();

    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;

private:
    void bindInteger(std::int64_t value);

    sqlite3* connection_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
    int boundValues_ = 0;
};

}  // namespace server
