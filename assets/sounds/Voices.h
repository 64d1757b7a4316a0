#pragma once

#include <vector>

#include "sounds/Sound.h"
#include "sounds/Speaker.h"

namespace sounds {

/// The dealer's call for each result of a hand, in each language.
std::vector<Sound> makeVoices(Speaker& speaker);

}  // namespace sounds
