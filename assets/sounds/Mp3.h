#pragma once

#include <filesystem>

#include "sounds/Clip.h"

namespace sounds {

/// The file records the encoder's delay and padding, so it decodes to exactly the clip's length
/// and a loop has no gap.
void writeMp3(const Clip& clip, const std::filesystem::path& path);

}  // namespace sounds
