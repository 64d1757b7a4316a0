#pragma once

#include "sounds/Sound.h"

namespace sounds {

/// The score as a band would play it, made into a loop.
Sound makeMusic();

}  // namespace sounds
