#pragma once

#include <filesystem>
#include <vector>

#include "catalogue/Fonts.h"

namespace pictures {

/// Writes the font's ".fnt" and the picture of its glyphs.
void writeBitmapFont(const std::filesystem::path& folder, const BitmapFont& font);

/// Writes a line of name, font file and face index for each alias, with tabs between them.
/// Throws when a family is not installed.
void writeAliases(const std::filesystem::path& path, const std::vector<FontAlias>& aliases);

}  // namespace pictures
