/*
 * Guards a data folder by holding an exclusive `flock` on a descriptor of the folder itself. The
 * folder is made and checked for access before the lock is tried, and each refusal becomes one
 * exception through `refuse`.
 */
#include "engine/io/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

[[noreturn]] void refuse(const std::string& folder, int error) {
    throw std::runtime_error(
        error == EWOULDBLOCK
            ? fmt::format("another copy of the game is using the data folder {}", folder)
            : fmt::format("cannot write to the data folder {}: {}", folder, std::strerror(error)));
}

int openWritableFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) refuse(folder, error.value());
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) refuse(folder, errno);
    // The lock belongs to the open folder, so a child program that inherited the descriptor could
    // hold it after this process ends.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) refuse(folder, errno);
    return descriptor;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : descriptor_(openWritableFolder(folder)) {
    // A file system that has no locks is no reason not to play.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    ::close(descriptor_);
    // A constructor that throws runs no destructor, hence the `close` just before.
    refuse(folder, EWOULDBLOCK);
}

FolderLock::~FolderLock() {
    ::close(descriptor_);
}

}  // namespace engine
