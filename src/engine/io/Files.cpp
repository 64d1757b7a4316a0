/*
 * Turns asset names into paths and reads, writes and removes whole files, giving failures back as
 * return values. Writing, creating and removing log their errors through succeeded; read stays
 * silent and leaves it to the caller to call reportMissing.
 */
#include "engine/io/Files.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string asFolder(const std::string& folder) {
    std::error_code ignored;
    // Joining an empty name adds a closing slash only where there is none, so fullPath can simply
    // append.
    return (fs::absolute(folder, ignored) / "").string();
}

bool succeeded(const std::error_code& error, std::string_view doing, const std::string& path) {
    if (error) log("cannot {} {}: {}", doing, path, error.message());
    return !error;
}

}  // namespace

void Files::setAssetFolder(const std::string& folder) {
    assetFolder_ = asFolder(folder);
}

void Files::setWritableFolder(const std::string& folder) {
    writableFolder_ = asFolder(folder);
}

std::string Files::fullPath(std::string_view name) const {
    return name.starts_with('/') ? std::string(name) : assetFolder_ + std::string(name);
}

std::optional<std::string> Files::read(std::string_view name) const {
    const std::string path = fullPath(name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank since it was measured gives nothing, not a padded string. An empty file
    // gives an empty string.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

void Files::reportMissing(std::string_view name) {
    if (missing_.emplace(name).second) log("missing or damaged asset: {}", name);
}

bool Files::exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool Files::write(const std::string& path, std::string_view bytes) {
    // The draft lies beside its target, so the rename stays within one file system and replaces
    // the old file in one step.
    const std::string draft = path + ".part";
    std::ofstream file(draft, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk shows in the stream's state before the rename is
    // decided.
    file.close();

    std::error_code error = file ? std::error_code() : std::make_error_code(std::errc::io_error);
    if (!error) fs::rename(draft, path, error);
    // error keeps the cause of the failed write; remove logs its own.
    if (error) remove(draft);
    return succeeded(error, "write", path);
}

bool Files::createDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return succeeded(error, "create", path);
}

bool Files::remove(const std::string& path) {
    std::error_code error;
    // A path that does not exist is no error here, so removing it twice succeeds.
    fs::remove_all(path, error);
    return succeeded(error, "remove", path);
}

}  // namespace engine
