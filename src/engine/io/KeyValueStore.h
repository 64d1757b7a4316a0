#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"

namespace engine {

/// Texts kept between launches, in SQLite; in memory only until `open`. A write that fails is
/// logged and leaves the earlier state whole.
class KeyValueStore : public Singleton<KeyValueStore> {
public:
    /// The writes made while one of these lives are kept together or not at all. Scopes nest, and
    /// the outermost commits, unless a write failed or an exception ended one of them.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        KeyValueStore& store_;
        int exceptionsAtStart_;
    };

    KeyValueStore();
    ~KeyValueStore();

    /// Opens or creates the file, for its owner's eyes only. A damaged file is set aside and an
    /// empty one takes its place; the answer is then the path where the damaged one lies.
    /// A file that exists opens on a full disk too.
    /// Throws `std::runtime_error`, with a line for the player, if it cannot be opened or written.
    std::optional<std::string> open(const std::string& path);

    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInteger(std::string_view key, int fallback = 0) const;
    void setString(std::string_view key, std::string_view value);
    void setInteger(std::string_view key, int value);

    /// Copies the text under `key` into a file of its own beside the database, overwriting
    /// nothing, for a reader that is about to replace a text it cannot read whole. Nothing is
    /// copied when there is no text, when a copy of the same text is there, or when the store
    /// lies in memory.
    void keepAside(std::string_view key);
    /// The files that `keepAside` wrote since the last call.
    std::vector<std::string> takeKeptAside();

private:
    class Database;

    void beginScope();
    void endScope(bool interrupted);

    std::unique_ptr<Database> database_;
    std::string path_;  ///< Empty while the store lies in memory.
    std::vector<std::string> keptAside_;
    int openScopes_ = 0;
    bool scopeFailed_ = false;
};

/// Renames a damaged SQLite file and its journals, overwriting nothing, and answers the new path.
/// Throws `std::runtime_error` if it cannot.
std::string setDatabaseAside(const std::string& path);

inline KeyValueStore& store() {
    return KeyValueStore::getInstance();
}

}  // namespace engine
