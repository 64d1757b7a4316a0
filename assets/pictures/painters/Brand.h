#pragma once

#include "painters/Painter.h"

namespace pictures {

/// The emblem and the game's name on the felt, filling the screen.
Painter splash();
/// The emblem and the game's name on a card of felt with a gold edge.
Painter poster();
Painter appIcon();

}  // namespace pictures
