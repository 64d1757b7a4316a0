#pragma once

#include <filesystem>
#include <string_view>

#include "draw/Bitmap.h"

namespace pictures {

/// Both throw when the file cannot be written.
void writeFile(const std::filesystem::path& path, std::string_view bytes);
void writePng(const std::filesystem::path& path, const Bitmap& bitmap);

}  // namespace pictures
