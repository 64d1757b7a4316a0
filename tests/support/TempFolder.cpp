/*
 * Makes a uniquely named folder, with mkdtemp replacing the X's inside path_ itself, and deletes
 * it later, ignoring errors because destructors must not throw.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace support {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "tavicard-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace support
