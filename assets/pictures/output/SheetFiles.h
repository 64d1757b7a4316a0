#pragma once

#include <filesystem>

#include "catalogue/Sheet.h"

namespace pictures {

/// Paints a sheet and writes its ".plist" and ".pvr.ccz".
void writeSheet(const std::filesystem::path& folder, const Sheet& sheet);

}  // namespace pictures
