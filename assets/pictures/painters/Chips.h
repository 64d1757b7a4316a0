#pragma once

#include "painters/Painter.h"

namespace pictures {

/// A chip seen from above.
void paintChip(Canvas& canvas, Point centre, double radius, Colour colour);
/// A stack seen from the side, the middle of its lowest chip at `foot`.
void paintStack(Canvas& canvas, Point foot, double radius, int chips, Colour colour);

/// A row of the shop: a heap of chips that grows with `stacks` (1 to 7), and the amount.
Painter shopTier(int stacks);
/// A wrapped present beside a heap of chips.
Painter welcomePack();
/// A heap of chips in a glow, with the amount on a plate in front of it.
Painter reward(int stacks);

}  // namespace pictures
