#pragma once

#include "painters/Painter.h"

namespace pictures {

/// An avatar, put together from emoji.
struct Portrait {
    const char* face;
    Colour backdrop;
    const char* tool = nullptr;  ///< What tells the occupation, in the lower left corner.
    const char* hat = nullptr;
};

/// The chosen avatar has a gold frame and a tick.
Painter avatar(Portrait portrait, bool chosen);
Painter emptyAvatar();
/// One emoji that fills the picture.
Painter pictogram(const char* emoji);

}  // namespace pictures
