#pragma once

#include "painters/Painter.h"

namespace pictures {

inline constexpr Size kCardSize{168, 225};
inline constexpr int kAceOfSpades = 0;
inline constexpr int kKingOfHearts = 25;

/// Both paint around the canvas's origin, at `kCardSize`. Cards are numbered as in the game:
/// ace to king of spades, hearts, clubs and diamonds.
void paintCardFace(Canvas& canvas, int card);
void paintCardBack(Canvas& canvas);

Painter cardFace(int card);
Painter cardBack();

}  // namespace pictures
