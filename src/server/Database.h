#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/Statement.h"

namespace server {

/// A connection to an SQLite file, for one thread at a time. Failures throw `std::runtime_error`.
class Database {
public:
    /// Creates the file if there is none.
    explicit Database(const std::string& file);

    /// Runs any number of statements that take no values.
    void runScript(const char* sql);

    /// One statement with `values` bound to its question marks.
    template <class... Values>
    Statement query(const char* sql, const Values&... values) {
        Statement statement(connection_.get(), sql);
        (statement.bind(values), ...);
        return statement;
    }

    /// Runs one statement and answers how many rows it changed.
    template <class... Values>
    int change(const char* sql, const Values&... values) {
        query(sql, values...).nextRow();
        return changedRows();
    }

    /// Keeps all that `work` changes or, if it throws, none of it.
    void transaction(const std::function<void()>& work);

private:
    int changedRows() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace server
