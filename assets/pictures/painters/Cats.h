#pragma once

#include "painters/Painter.h"

/// The frames of the cats that sit on the main menu's top button. Each frame shows for a second.
namespace pictures {

/// Paces to one side, turns and paces back, in five frames.
Painter pacingCat(int frame);
/// Sways to the music, in two frames.
Painter swayingCat(int frame);
/// Is dealt a blackjack card by card, in six frames.
Painter gamblingCat(int frame);
/// Watches its chips pile up, in eighteen frames.
Painter hoardingCat(int frame);

}  // namespace pictures
