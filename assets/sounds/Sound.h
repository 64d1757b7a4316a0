#pragma once

#include <string>

#include "sounds/Clip.h"

namespace sounds {

/// A finished clip, and the file in which the game looks for it.
struct Sound {
    std::string file;
    Clip clip;
};

}  // namespace sounds
