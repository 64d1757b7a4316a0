#pragma once

#include <vector>

#include "sounds/Sound.h"
#include "sounds/Speaker.h"

namespace sounds {

/// The sounds of buttons, cards, wins and medals.
std::vector<Sound> makeEffects(Speaker& speaker);

}  // namespace sounds
