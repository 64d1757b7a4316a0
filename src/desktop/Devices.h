#pragma once

#include "engine/gfx/View.h"

namespace tavicard {

/// Opens the game's window, and gives the engine the sound card.
std::unique_ptr<engine::View> openWindowAndSound(std::optional<engine::Size> size);

}  // namespace tavicard
