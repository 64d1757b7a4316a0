#pragma once

#include <string>

namespace engine {

/// Keeps a second copy of the game out of a data folder for as long as it lives. The system lets
/// go when the process dies, so a crash leaves no stale lock.
class FolderLock {
public:
    /// Creates the folder if need be. Throws `std::runtime_error`, with a line for the player, if
    /// it cannot be written or is in use.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace engine
