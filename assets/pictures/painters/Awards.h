#pragma once

#include "painters/Painter.h"

namespace pictures {

struct Metal {
    Colour light;
    Colour dark;
    Colour engraving;
};

/// A medal on a ribbon in the colour of its level.
Painter medal(Metal metal, Colour ribbon);
/// A seal with up to three stars, the variant's words as the grade, and the level under them.
Painter seal(Metal metal, int stars, const Label& level);
/// A red rubber stamp of the variant's words.
Painter failedStamp();

}  // namespace pictures
